// App-wide flags that the shell and a story page exchange; they live for the whole run.
#pragma once

class RefsX {
public:
    // True while story 2's shake page must not detect shakes: its shake was detected, or the
    // reader left the page. False at launch; the story 2 paging clears it on arriving at page 6.
    static bool shakeIt04;

    // Back to the launch state (tests start many runs in one process).
    static void reset();
};
