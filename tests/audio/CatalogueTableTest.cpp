// The catalogue's table against the book's list of sounds: folders, order, names, file names,
// start functions and channel fields; and the placeholder generator's list against both.
#include "audio/MemoryGameSounds.h"
#include "audio/soundZorviV05.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the sound catalogue against a second, hand-written copy of the same facts, so a slip on
// one side shows up as a difference. Walking the folders and their names in order gives one flat
// sequence, and the catalogue's entry at each index must match it. Further tests look at counts,
// uniqueness, the function and field pointers of a few sounds, and volume settings; the last one
// compares the plain list file with the paths that the tables give. The tests share only the
// constant folder table, so they don't depend on each other's order.
struct Folder {
    std::string folder;
    std::vector<std::string> names; // in catalogue order
};

// Written out from the book's sound list, independently of audio/CatalogueEntries.h.
const std::vector<Folder> expectedFolders = {
    {"MAIN",
     {"intro", "persoCredit", "onglets", "quit", "debutChapitre", "finChapitre", "debutBonus",
      "starWin", "persoCadeau", "persoCadeauFermer"}},
    {"PERSO", {"shakeBox",          "zorviNormal",    "zorviEtonne",     "zorviContent",
               "zorviMecontent",    "zorviTriste",    "zorviRire",       "lapinNormal",
               "lapinEtonne",       "lapinContent",   "lapinMecontent",  "lapinTriste",
               "lapinRire",         "ecureuilNormal", "ecureuilEtonne",  "ecureuilContent",
               "ecureuilMecontent", "ecureuilTriste", "ecureuilRire",    "renardNormal",
               "renardEtonne",      "renardContent",  "renardMecontent", "renardTriste",
               "renardRire",        "cochonNormal",   "cochonEtonne",    "cochonContent",
               "cochonMecontent",   "cochonTriste",   "cochonRire"}},
    {"HIST/HIST-5-01",
     {"accrocher", "boite", "etoile", "grimace", "interrupteur", "noeud", "porte", "prendre",
      "sapin", "tirer", "tracer"}},
    {"HIST/HIST-5-02",
     {"bouleBonhomme", "habiller", "pauserBoule", "pauserObjet", "neige", "porteManteau",
      "porterBoule", "prendreHabit", "prendreObjet", "rouler", "secouer"}},
    {"HIST/HIST-5-03",
     {"boire", "bolPlateau", "buchePause", "buchePrend", "cheminee", "cloche", "feu", "glacon",
      "manger", "muffin", "pauserCouverture", "porteOuvre", "pousser", "prendreCouverture",
      "tempete", "fondre"}},
    {"HIST/HIST-5-04",
     {"arbre", "couronne", "frotter", "houxBuisson", "lettre", "lugeBoiteLapin", "maison",
      "secateur", "pommeDePin"}},
    {"HIST/HIST-5-05",
     {"cerfVolant", "chaussette", "cookiesBol", "donnerCadeau", "ouvrir01", "ouvrir02", "ouvrir03",
      "pauserChaussure", "poupee", "prendreCadeau", "prendrechaussure", "ronfler", "voiture",
      "chht01", "chht02"}},
    {"NOEL", {"noel01", "noel02", "noel03", "noel04", "noel05", "jingle", "jinglebells"}},
};

// Builds the path by hand instead of calling pathOf(), which is what it is compared with. File and
// sound share a name except for one: ("MAIN", "intro") gives AS/soundAS/MAIN/intro.mp3, but
// ("NOEL", "jinglebells") gives AS/soundAS/NOEL/jingle_bells.mp3.
std::string expectedPath(const std::string& folder, const std::string& name) {
    const std::string file = name == "jinglebells" ? "jingle_bells" : name;
    return "AS/soundAS/" + folder + "/" + file + ".mp3";
}

TEST(CatalogueTable, EveryNameHasItsPathInCatalogueOrder) {
    const auto entries = soundZorviV05::entries();
    // Runs on across folders and is not reset: the ten MAIN names take indices 0 to 9, so
    // shakeBox, the first PERSO name, must be entry 10.
    std::size_t i = 0;
    for (const Folder& f : expectedFolders) {
        for (const std::string& name : f.names) {
            // Has to be fatal, because the next line indexes the catalogue with i.
            ASSERT_LT(i, entries.size()) << "the catalogue ends before '" << name << "'";
            const auto& entry = entries[i];
            // Not fatal, so one missing or extra entry shifts all that follow and makes them fail
            // too; the first failure shows where the order breaks.
            EXPECT_EQ(entry.name, name) << "entry " << i << " is out of catalogue order";
            EXPECT_EQ(soundZorviV05::pathOf(entry), expectedPath(f.folder, name))
                << "sound '" << name << "' is read from the wrong file";
            ++i;
        }
    }
    // The loop never looks past the last expected name, so only this comparison catches extra
    // entries at the end of the catalogue.
    EXPECT_EQ(entries.size(), i) << "the catalogue holds sounds that the book does not list";
}

TEST(CatalogueTable, FolderCounts) {
    const std::vector<std::pair<std::string, int>> counts = {
        {"MAIN", 10},           {"PERSO", 31},
        {"HIST/HIST-5-01", 11}, {"HIST/HIST-5-02", 11},
        {"HIST/HIST-5-03", 16}, {"HIST/HIST-5-04", 9},
        {"HIST/HIST-5-05", 15}, {"NOEL", 7},
    };
    for (const auto& [folder, count] : counts) {
        int n = 0;
        // Folders are compared as whole strings, so the five HIST folders are counted apart
        // although they share a prefix.
        for (const auto& entry : soundZorviV05::entries())
            n += entry.folder == folder ? 1 : 0;
        EXPECT_EQ(n, count) << "folder " << folder;
    }
    // The eight counts add up to 110. An entry in a folder missing from the list above would raise
    // no count, but it would raise this total.
    EXPECT_EQ(soundZorviV05::entries().size(), 110u);
}

TEST(CatalogueTable, NamesAndFilesAreUnique) {
    std::set<std::string_view> names;
    std::set<std::string> paths;
    // Holds the addresses of the channel fields, not the channels in them, so the check works
    // while every field is still empty.
    std::set<const void*> channels;
    for (const auto& entry : soundZorviV05::entries()) {
        // insert() gives false in its second part when the value is already in the set, so the
        // later of two equal entries is the one named.
        EXPECT_TRUE(names.insert(entry.name).second) << "sound '" << entry.name << "' twice";
        EXPECT_TRUE(paths.insert(soundZorviV05::pathOf(entry)).second)
            << "two sounds share " << soundZorviV05::pathOf(entry);
        EXPECT_TRUE(channels.insert(entry.channel).second)
            << "sound '" << entry.name << "' shares its channel field with another";
    }
}

TEST(CatalogueTable, NamingExceptionsAndExamples) {
    struct Case {
        const char* name;
        void (*play)();
        std::shared_ptr<rt::SoundChannel>* channel;
        const char* path;
    };
    // Chosen for the spelling of the identifiers: onglets keeps its small letter in playonglets,
    // persoCredit becomes playPersoCredit, and jinglebells differs from its file name. A rule that
    // derived one spelling from another would miss some of these.
    const Case cases[] = {
        {"onglets", &soundZorviV05::playonglets, &soundZorviV05::stoponglets,
         "AS/soundAS/MAIN/onglets.mp3"},
        {"zorviNormal", &soundZorviV05::playzorviNormal, &soundZorviV05::stopzorviNormal,
         "AS/soundAS/PERSO/zorviNormal.mp3"},
        {"etoile", &soundZorviV05::playetoile, &soundZorviV05::stopetoile,
         "AS/soundAS/HIST/HIST-5-01/etoile.mp3"},
        {"persoCredit", &soundZorviV05::playPersoCredit, &soundZorviV05::stopPersoCredit,
         "AS/soundAS/MAIN/persoCredit.mp3"},
        {"jinglebells", &soundZorviV05::playjinglebells, &soundZorviV05::stopjinglebells,
         "AS/soundAS/NOEL/jingle_bells.mp3"},
    };
    for (const Case& c : cases) {
        const auto* entry = soundZorviV05::find(c.name);
        // Fatal because entry is dereferenced below; it ends the whole test, so the cases after it
        // go unchecked.
        ASSERT_NE(entry, nullptr) << c.name;
        // Compares function addresses without calling them, so no sound is started.
        EXPECT_EQ(entry->play, c.play) << c.name << " has the wrong start function";
        EXPECT_EQ(entry->channel, c.channel) << c.name << " has the wrong channel field";
        EXPECT_EQ(soundZorviV05::pathOf(*entry), c.path);
    }
}

TEST(CatalogueTable, OnlyTheFiveLayersHaveAVolumeSetting) {
    const std::vector<std::pair<std::string, double*>> layers = {
        {"noel01", &soundZorviV05::volumenoel01}, {"noel02", &soundZorviV05::volumenoel02},
        {"noel03", &soundZorviV05::volumenoel03}, {"noel04", &soundZorviV05::volumenoel04},
        {"noel05", &soundZorviV05::volumenoel05},
    };
    for (const auto& [name, volume] : layers)
        EXPECT_EQ(soundZorviV05::find(name)->volume, volume) << name;
    // Together with the five matches above, a total of five proves that every other entry has a
    // null volume pointer.
    int withVolume = 0;
    for (const auto& entry : soundZorviV05::entries())
        withVolume += entry.volume ? 1 : 0;
    EXPECT_EQ(withVolume, 5);
}

// The generator script reads a plain list; it must name exactly what the app requests.
TEST(CatalogueTable, PlaceholderListMatchesTheTables) {
    const std::string listFile = std::string(PB_TEST_DIR) + "/../../tools/make-sounds-list.txt";
    std::ifstream in(listFile);
    // Without this stop, an unreadable file would look like an empty list and be reported as
    // drift.
    ASSERT_TRUE(in) << "cannot read " << listFile;
    std::vector<std::string> listed;
    // Blank lines and lines starting with # are skipped. Nothing is trimmed, so a trailing space
    // or carriage return counts as part of the path and fails the comparison.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            listed.push_back(line);

    std::vector<std::string> requested;
    for (const auto& entry : soundZorviV05::entries())
        requested.push_back(soundZorviV05::pathOf(entry));
    // These files follow the catalogue's and are taken as they stand, without pathOf(), so the
    // list must carry the same text in the same place.
    for (auto file : audio::memoryGameSoundFiles)
        requested.emplace_back(file);

    // Comparing whole vectors makes order and repeats count as well: the same paths in another
    // order still fail.
    EXPECT_EQ(listed, requested) << listFile
                                 << " has drifted from the catalogue: regenerate it from "
                                    "audio/CatalogueEntries.h and audio/MemoryGameSounds.h";
}

} // namespace
