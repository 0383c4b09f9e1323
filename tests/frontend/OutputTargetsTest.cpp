// What a run writes, and where it refuses to: screenshots replace only a regular file (at once,
// through a link to one), trace files are regular files or FIFOs with a reader, and every write
// that fails ends the run with a message naming the file. Also the messages of options that
// echo what they were given.
#include "RunnerBinary.h"

#include "frontend/common/TraceFile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>
#include <set>

namespace {

using namespace runnertest;
using testsupport::readFile;

// Only the first four bytes are compared. The hex escape ends before P because P is no hex digit,
// so the literal is four characters long: 0x89, P, N, G.
bool isPng(const fs::path& file) {
    return readFile(file).substr(0, 4) == "\x89PNG";
}

// ASSERT_* returns from the function it stands in, which therefore has to return void; a failure
// here is recorded, but the calling test goes on.
void makeFifo(const fs::path& file) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << std::strerror(errno);
}

// A socket file, bound and then closed: it stays in the folder.
void makeSocket(const fs::path& file) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that the terminating null strcpy adds still fits in sun_path. A test
    // folder with a very long path fails here instead of writing past the array.
    ASSERT_LT(file.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, file.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // EXPECT, not ASSERT: after a failed bind the function must still go on to close the
    // descriptor.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    ::close(fd);
}

// What stands at `file`, links not followed: its type, and where a link points.
std::string standing(const fs::path& file) {
    // With the error_code overload a missing file does not throw but gives the type not_found. An
    // absent path therefore has a description too, and a test can check that it is still absent
    // afterwards.
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(file, ec).type();
    if (type == fs::file_type::symlink)
        return "link to " + fs::read_symlink(file, ec).string();
    // Only a regular file is read: opening a FIFO for reading would block until a writer came. The
    // type's number serves for comparing a description with an earlier one; a regular file holding
    // "abc" gives that number, a space and "abc".
    return std::to_string(static_cast<int>(type)) +
           (type == fs::file_type::regular ? " " + readFile(file) : "");
}

// The names in `folder`, but the runner's own files.
std::set<std::string> names(const fs::path& folder) {
    // The runner's files have to be left out because they come and go between two calls: runIn
    // writes s.script after a test has taken its first set of names. Subfolders are listed by name
    // but not entered.
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (auto name = entry.path().filename().string();
            name != "out.txt" && name != "err.txt" && name != "stdin.txt" && name != "s.script")
            found.insert(name);
    return found;
}

// Shell words that make every file the program writes stop at 512 bytes; a write past that
// fails with EFBIG (SIGXFSZ ignored).
const std::string smallFiles = "trap '' XFSZ; ulimit -f 1; exec ";

// One case of a table that the tests run both headless and in the window. `make` is a plain
// function pointer, so a lambda fits only if it captures nothing.
struct Target {
    const char* name;
    void (*make)(const fs::path& dir); // makes dir/"target" (and what it needs)
    // Null where `make` leaves nothing at dir/"target"; the test then picks another path and
    // expects the system's own error text.
    const char* why;                   // the message's end
};

class Outputs : public RunnerBinaryFixture {
protected:
    // A member rather than a constant, so that a test can put a copy in its place before calling
    // runIn. Each test gets a fresh fixture, so the change does not reach the others.
    fs::path scene = demoScene;

    // The demo run with `script`, headless or in the window.
    Result runIn(bool window, const std::string& script, std::vector<std::string> extra = {},
                 const std::string& shell = "") {
        // The script is written anew on each call under the same name, which is why the expected
        // messages can name dir/"s.script".
        std::vector<std::string> args = {"--scene", scene.string(), "--script",
                                         write("s.script", script).string()};
        if (!window)
            args.insert(args.begin(), "--headless");
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args, "", shell);
    }
    // An empty folder with `t` made in it; says which case it is.
    std::string prepare(const Target& t, bool window) {
        // This wipes the script as well, so it has to come before runIn, never between runIn and a
        // check of what the run left. A link in the folder is removed itself, not what it points
        // to.
        fs::remove_all(dir);
        fs::create_directories(dir);
        t.make(dir);
        return std::string(t.name) + (window ? " (window)" : "");
    }
};

// What stands at dir/"target".
void fifo(const fs::path& d) {
    makeFifo(d / "target");
}
void folder(const fs::path& d) {
    fs::create_directory(d / "target");
}
// Inside this namespace the name hides the system call from here on; code that means the call has
// to write ::socket, as makeSocket does.
void socket(const fs::path& d) {
    makeSocket(d / "target");
}
// The link's text is relative and is resolved from the folder the link stands in, so it works
// whatever folder the program is started in.
void linkToFifo(const fs::path& d) {
    makeFifo(d / "fifo");
    fs::create_symlink("fifo", d / "target");
}
void linkToFolder(const fs::path& d) {
    fs::create_directory(d / "folder");
    fs::create_symlink("folder", d / "target");
}
// Creating a link does not need its target to exist, so this one dangles.
void linkToNothing(const fs::path& d) {
    fs::create_symlink("absent", d / "target");
}

// For a link the message says both that it is a link and what it leads to, unlike the messages for
// trace files, where a link to a folder reads the same as the folder.
const Target refusedScreenshots[] = {
    {"a FIFO", fifo, "it is a FIFO, not a regular file"},
    {"a folder", folder, "it is a folder, not a regular file"},
    {"a socket", socket, "it is a socket, not a regular file"},
    {"a link to a FIFO", linkToFifo, "it is a symbolic link to a FIFO, not to a regular file"},
    {"a link to a folder", linkToFolder,
     "it is a symbolic link to a folder, not to a regular file"},
    {"a link to nothing", linkToNothing, "it is a symbolic link to no file"},
};

TEST_F(Outputs, AScreenshotAtAnythingButARegularFileIsRefusedAndLeftAsItIs) {
    for (bool window : {false, true}) {
        for (const Target& t : refusedScreenshots) {
            const std::string what = prepare(t, window);
            const fs::path target = dir / "target";
            // Both snapshots have to be taken before the run: one shows a change to the target
            // itself, the other a file added or removed beside it.
            const std::string before = standing(target);
            const auto namesBefore = names(dir);
            // The screenshot is the script's second line, hence the ":2:" in the expected message.
            Result r = runIn(window, "wait 100\nscreenshot " + target.string() + "\nwait 100\n");
            EXPECT_EQ(r.code, 2) << what;
            EXPECT_EQ(r.err, "error: " + (dir / "s.script").string() +
                                 ":2: cannot write the screenshot " + target.string() + ": " +
                                 t.why + "\n")
                << what;
            EXPECT_EQ(standing(target), before) << what;
            EXPECT_EQ(names(dir), namesBefore) << what << ": nothing was added or taken away";
        }
    }
}

// A second hard link tells replacing from overwriting. Both names share one file at first; if a
// new file is moved onto shot.png, other-name keeps the old bytes, whereas writing in place would
// change both.
TEST_F(Outputs, AScreenshotReplacesARegularFileAtOnceAndWritesThroughALinkToOne) {
    write("shot.png", "old picture");
    fs::create_hard_link(dir / "shot.png", dir / "other-name");
    write("real.png", "old picture");
    fs::create_symlink("real.png", dir / "link.png");
    // Left-overs of an earlier run where a half-written picture once went: never followed.
    write("victim", "keep me");
    // Opening this name for writing would follow the link and destroy "victim"; opening the FIFO
    // below would wait for a reader that never comes.
    fs::create_symlink("victim", dir / "stale.png.partial");
    makeFifo(dir / "fifo.png.partial");
    const auto namesBefore = names(dir);

    Result r =
        runDemo("screenshot " + (dir / "shot.png").string() + "\nscreenshot " +
                (dir / "link.png").string() + "\nscreenshot " + (dir / "stale.png").string() +
                "\nscreenshot " + (dir / "fifo.png").string() + "\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(isPng(dir / "shot.png"));
    EXPECT_EQ(readFile(dir / "other-name"), "old picture")
        << "the file was written over in place, not replaced by a new one";
    EXPECT_EQ(standing(dir / "link.png"), "link to real.png");
    EXPECT_TRUE(isPng(dir / "real.png")) << "the file the link points to holds the picture";
    EXPECT_EQ(readFile(dir / "victim"), "keep me");
    EXPECT_EQ(standing(dir / "stale.png.partial"), "link to victim");
    EXPECT_EQ(fs::symlink_status(dir / "fifo.png.partial").type(), fs::file_type::fifo);
    EXPECT_TRUE(isPng(dir / "stale.png"));
    EXPECT_TRUE(isPng(dir / "fifo.png"));
    // Exactly two names may be new: shot.png and link.png existed already, and a temporary file
    // left by any of the four screenshots would make the sets differ.
    std::set<std::string> expected = namesBefore;
    expected.insert({"stale.png", "fifo.png"});
    EXPECT_EQ(names(dir), expected) << "no half-written file is left";
}

TEST_F(Outputs, AScreenshotThatCannotBeWrittenNamesTheFileAndLeavesItAsItWas) {
    const fs::path shot = write("shot.png", "old picture");
    const std::string script = "screenshot " + shot.string() + "\n";
    Result r = runIn(false, script, {}, smallFiles); // the picture is some 13 kB
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "error: " + (dir / "s.script").string() + ":1: cannot write the screenshot " +
                         shot.string() + ": File too large\n");
    EXPECT_EQ(readFile(shot), "old picture");
    EXPECT_EQ(names(dir), (std::set<std::string>{"shot.png"})) << "no half-written file is left";

    // A folder the program may not write in; root may write anywhere, so it runs as nobody.
    fs::create_directory(dir / "locked");
    // Write permission is taken from everyone, but read and search stay, so the check at the end
    // can still list the folder.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    // Stays empty for an ordinary user, whom the permissions already stop.
    std::string asSomeoneElse;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "run as root without setpriv: no folder is locked to it";
        // The supplementary groups are dropped too, so that none of root's groups can still grant
        // access. The script and the scene copy are written by the test process; the program under
        // the other id only needs to read them.
        asSomeoneElse = "exec setpriv --reuid=65534 --regid=65534 --clear-groups -- ";
        // nobody must read the scene, and the checkout may lie in a folder only its owner reads.
        scene = write("demo.json", readFile(demoScene));
    }
    const fs::path locked = dir / "locked" / "shot.png";
    r = runIn(false, "screenshot " + locked.string() + "\n", {}, asSomeoneElse);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "error: " + (dir / "s.script").string() + ":1: cannot write the screenshot " +
                         locked.string() + ": Permission denied\n");
    // Also shows that no temporary file was made beside the target.
    EXPECT_TRUE(fs::is_empty(dir / "locked"));
}

// The last case makes nothing and has no text: its target lies in a folder that does not exist, so
// the system's reason is expected.
const Target refusedTraceFiles[] = {
    {"a FIFO that no program reads", fifo,
     "it is a FIFO that no program reads (start the reader first)"},
    {"a folder", folder, "it is a folder; a trace goes to a regular file or a FIFO"},
    {"a socket", socket, "it is a socket; a trace goes to a regular file or a FIFO"},
    {"a link to a folder", linkToFolder,
     "it is a folder; a trace goes to a regular file or a FIFO"},
    {"a file in no folder", [](const fs::path&) {}, nullptr},
};

TEST_F(Outputs, ATraceFileThatIsNoRegularFileOrFifoWithAReaderEndsTheRunWithOne) {
    for (bool window : {false, true}) {
        for (const Target& t : refusedTraceFiles) {
            const std::string what = prepare(t, window);
            const fs::path target = t.why ? dir / "target" : dir / "absent" / "trace.txt";
            // For the case in no folder this describes an absent path, so the comparison after the
            // run also shows that the file was not created.
            const std::string before = standing(target);
            Result r = runIn(window, "tap bell\n", {"--trace", target.string()});
            EXPECT_EQ(r.code, 1) << what;
            EXPECT_EQ(r.err, "picturebook: cannot write the trace file " + target.string() + ": " +
                                 (t.why ? t.why : "No such file or directory") + "\n")
                << what;
            EXPECT_EQ(r.out, "") << what;
            EXPECT_EQ(standing(target), before) << what;
        }
    }
}

TEST_F(Outputs, HeadlessTraceLinesGoToTheTraceFileAsTheyWouldToStandardOutput) {
    const std::string script = "tap bell\nwait 1200\nprint ball\n";
    const std::vector<std::string> sound = {"--sound-ms", "100"};
    // The same script without --trace gives the reference for both comparisons below. It must not
    // be empty, or a run that wrote nothing at all would pass them.
    Result plain = runIn(false, script, sound);
    ASSERT_EQ(plain.code, 0) << plain.err;
    ASSERT_NE(plain.out, "");

    // Any x that outlived the opening of the file would show up in the comparison with the plain
    // output.
    write("real.trace", std::string(100'000, 'x')); // emptied first
    fs::create_symlink("real.trace", dir / "link.trace");
    std::vector<std::string> toFile = sound;
    toFile.insert(toFile.end(), {"--trace", (dir / "link.trace").string()});
    Result traced = runIn(false, script, toFile);
    EXPECT_EQ(traced.code, 0) << traced.err;
    EXPECT_EQ(traced.out, "") << "the trace goes to the file instead";
    EXPECT_EQ(readFile(dir / "real.trace"), plain.out);
    EXPECT_EQ(standing(dir / "link.trace"), "link to real.trace");

    // A FIFO whose reader is there before the run starts.
    makeFifo(dir / "trace.fifo");
    // O_NONBLOCK lets the open return at once although no writer exists yet; a blocking open would
    // hang here, as the run starts only afterwards.
    const int reader = ::open((dir / "trace.fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::vector<std::string> toFifo = sound;
    toFifo.insert(toFifo.end(), {"--trace", (dir / "trace.fifo").string()});
    Result piped = runIn(false, script, toFifo);
    EXPECT_EQ(piped.code, 0) << piped.err;
    std::string read(4096, '\0');
    // The run is over by now, and its lines wait in the pipe because this reader stayed open. A
    // single read takes at most 4096 bytes, so the script has to stay short enough for its trace
    // to fit.
    const ssize_t n = ::read(reader, read.data(), read.size());
    ::close(reader);
    // A failed or empty read counts as no text, which cannot equal the plain output checked above.
    EXPECT_EQ(read.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0), plain.out);
}

TEST_F(Outputs, ATraceThatCannotBeWrittenEndsTheRunWithOneAndOneMessage) {
    std::string script;
    for (int i = 0; i < 40; ++i) // some 3 kB of trace lines
        script += "print ball\n";
    const fs::path file = dir / "trace.txt";
    const struct {
        const char* what;
        bool window;
        bool toFile;
        std::string message;
    } cases[] = {
        {"headless, a trace file", false, true,
         "picturebook: cannot write the trace file " + file.string() + ": File too large\n"},
        {"headless, standard output", false, false,
         "picturebook: cannot write the trace to standard output\n"},
        {"the window", true, true,
         "picturebook: cannot write the trace file " + file.string() + ": File too large\n"},
    };
    for (const auto& c : cases) {
        // Left empty, it sends the trace to standard output, where the message names no file and
        // gives no system reason.
        std::vector<std::string> extra;
        if (c.toFile)
            extra = {"--trace", file.string()};
        Result r = runIn(c.window, script, extra, smallFiles);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_EQ(r.err, c.message) << c.what;
    }
}

// In the process: a FIFO's reader that goes away or stops reading fails the trace; the
// process lives on to say so.
TEST(TraceFile, AFifoWhoseReaderLeavesOrStopsReadingFailsTheTrace) {
    // The process id keeps test processes running at the same time apart. A left-over of that name
    // has to go first, since mkfifo fails if the path exists.
    const fs::path fifo = fs::temp_directory_path() / ("pb-trace-" + std::to_string(getpid()));
    fs::remove(fifo);
    makeFifo(fifo);
    for (bool leaves : {true, false}) {
        // The reader must be there before trace.open, which would otherwise refuse the FIFO. Both
        // passes use the same FIFO file, with a new reader and a new TraceFile.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        // With 0 the trace gives up as soon as the pipe is full instead of waiting for the reader;
        // the same number appears in the expected message.
        frontend::TraceFile trace(/*stallMs=*/0);
        ASSERT_EQ(trace.open(fifo), "");
        trace.write("0 first\n");
        EXPECT_EQ(trace.failure(), "");
        if (leaves)
            ::close(reader);
        // A pipe holds some 64 kB: a reader that does not read is given up once it is full.
        const std::string line(1000, 'x');
        // At most 200 writes of 1000 bytes, 200,000 in all, go well past the 64 kB: a full pipe
        // stops the loop after some 65 lines, and a closed reader stops it sooner. The bound ends
        // the test even if no failure is ever reported.
        for (int i = 0; i < 200 && trace.failure().empty(); ++i)
            trace.write(line);
        const std::string failure = trace.failure();
        EXPECT_EQ(failure, "cannot write the trace file " + fifo.string() + ": " +
                               (leaves ? "Broken pipe" : "no program has read the FIFO for 0 ms"));
        trace.write("later\n");
        EXPECT_EQ(trace.failure(), failure) << "the first failure is kept";
        // In the other pass the reader is closed already; closing the number twice could hit a
        // descriptor opened since.
        if (!leaves)
            ::close(reader);
    }
    fs::remove(fifo);
}

TEST_F(Outputs, OptionsEchoWhatTheyWereGivenEscapedAndNumbersTheirWholeRange) {
    // Ends the message for "+5" and "1.5" but not for "-1", whose minus sign is not among the
    // things the hint rules out.
    const std::string digits = ", in digits without +, point or exponent";
    const struct {
        std::vector<std::string> args;
        // Compared whole, so escaping matters: a raw line break in the --lang value would end the
        // first line after "en". The argument of 100,000 characters is echoed as its first 64 and
        // three dots.
        std::string message; // the first line of standard error
    } cases[] = {
        {{"--seed", "+5"},
         "--seed needs a whole number >= 0, not \"+5\": a whole number from 0 to "
         "18446744073709551615" +
             digits},
        {{"--seed=-1"},
         "--seed needs a whole number >= 0, not \"-1\": a whole number from 0 to "
         "18446744073709551615"},
        {{"--sound-ms", "1.5"},
         "--sound-ms needs a whole number of milliseconds >= 0, not "
         "\"1.5\": a whole number from 0 to 2147483647" +
             digits},
        {{"--lang", "en\n1 exit"},
         "--lang needs a language code of ASCII letters, digits and "
         "signs (en, zh-CN), not \"en\\n1 exit\""},
        {{"--bogus\x1b[2J"}, "unknown option \"--bogus\\x1b[2J\""},
        {{std::string(100'000, 's')}, "unexpected argument \"" + std::string(64, 's') + "...\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Result r = run(args);
        EXPECT_EQ(r.code, 2) << c.message;
        // Only the text before the first line break is compared, so further lines may follow it.
        // Without a line break, find gives npos and substr takes everything.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "picturebook: " + c.message);
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
