/*
 * Turns the command line into an options record, checks the paths in it and holds the help text.
 * ParseOptions goes through the arguments once, left to right, storing values as it reads them,
 * and tests how options combine only after the last one. CheckPaths is a separate step because it
 * looks at the file system, which the number and combination checks do not need. Both stop at the
 * first problem and return false with the error text set; the record may then be partly filled.
 */
#include "Options.h"

#include "locale/LocaleCode.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/PersistentData.h"
#include "platform/ScriptRunner.h"

namespace Nestwick::App {

namespace {

// Leaves out untouched on failure, so a default in it survives.
bool ParseInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    // No digits at all leaves end at s, and trailing text as in "12x" leaves it before the
    // terminator. A number too big for long comes back as the type's limit, which the range test
    // refuses as long as lo and hi lie inside those limits, as 1 to 100000000 does.
    if (end == s || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// Decimal digits only, 0 to 2^64 - 1.
bool ParseSeed(const std::string& s, std::uint64_t& out) {
    // This test has to come first: strtoull itself would skip leading spaces and accept a sign,
    // turning "-1" into 2^64 - 1.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good seed. The returned value cannot show overflow by itself, because
    // 18446744073709551615 is also a valid seed.
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    out = v;
    return true;
}

}  // namespace

// The adjacent strings form one literal, so the pointer stays valid for the whole run and must not
// be freed. Nothing ties the text to the parser: a new option or a changed limit, default or
// language code has to be entered here by hand as well.
const char* Usage() {
    return "usage: nestwick [--data-dir DIR] [--content DIR] [--headless] [--size WxH] [--frames N]\n"
           "                [--script FILE] [--screenshots DIR] [--scene NAME] [--no-ads] [--seed N]\n"
           "                [--lang CODE] [--monkey N [--check-reload K] [--check-saves] [--check-sizes]]\n"
           "                [--promo-url URL] [--stats] [--watch] [--help] [--version]\n"
           "\n"
           "Opens a window with the menu scene: tap the house (or press Enter) to go in, Escape\n"
           "goes back to the menu. Without a display, or with --headless, runs the demo tour\n"
           "(content/scripts/demo.txt), writes its screenshots and prints where they are.\n"
           "\n"
           "  --data-dir DIR      the writable data folder (default $XDG_DATA_HOME/nestwick,\n"
           "                      else ~/.local/share/nestwick; a headless run without it plays\n"
           "                      in a fresh temporary folder, removed at the end)\n"
           "  --content DIR       a content folder (default: the game's own, beside the program\n"
           "                      when installed, else the checkout's content/); give it again\n"
           "                      for more folders, searched in order (the first holding a file\n"
           "                      wins) and their build lists joined in that order\n"
           "  --headless          no window: software drawing, silent sound, a fixed 1/60 s step\n"
           "  --size WxH          screen size in pixels (default 1280x720)\n"
           "  --frames N          with no script: run the first scene (or --scene) for N frames\n"
           "  --script FILE       run these steps instead of the demo tour\n"
           "                      (a relative DIR or FILE that the working folder lacks is looked\n"
           "                      up beside the game's content folder: content/scripts/... works\n"
           "                      from any folder)\n"
           "  --screenshots DIR   where screenshots go (default: a fresh temporary folder)\n"
           "  --scene NAME        start in this scene instead of the first of the build list\n"
           "  --no-ads            show no advertising\n"
           "  --seed N            every random choice follows from N (0 to 2^64-1), so a run\n"
           "                      repeats: the same seed gives the same screenshots and save\n"
           "  --lang CODE         play this run in a language, over the saved one and without\n"
           "                      saving it: en es it nl de ch jp fr ru pt sv ar\n"
           "  --monkey N          random play, headless: N touches (taps, presses, drags, the S\n"
           "                      key, the rooms' doors) from --seed (else a fresh seed, printed),\n"
           "                      then a hash of every file in the data folder; no ads, no\n"
           "                      downloads, nothing drawn unless --screenshots is given\n"
           "  --check-reload K    with --monkey: every K touches the room is saved, a fresh game\n"
           "                      is started on the data folder and the room compared with what\n"
           "                      it was; the first difference ends the run with status 1\n"
           "  --check-saves       with --monkey: every save must leave the room in it, with no\n"
           "                      save inside it (status 1 at the first that does not)\n"
           "  --check-sizes       with --monkey: the same touches, in canvas units, at 1280x720,\n"
           "                      1920x1080, 2048x1536 and 2340x1080 must save the same places\n"
           "  --promo-url URL     headless: the cross promotion's description from this address\n"
           "                      on this machine (http://127.0.0.1:PORT/...), for trying it\n"
           "                      against a test server; a headless run otherwise fetches none\n"
           "  --stats             the diagnostics overlay (frames a second, update and draw\n"
           "                      times, objects, tweens, texture memory); F3 switches it\n"
           "  --watch             in a window: when the scene's file, or a prefab file it uses,\n"
           "                      changes, the room is saved and played again as a fresh visit\n"
           "                      within a second; a file with errors is reported and the scene\n"
           "                      plays on (not with --headless or --monkey)\n"
           "  --help              this text\n"
           "  --version           the version\n"
           "\n"
           "Script steps, one a line ('#' starts a comment):\n"
           "  tap @path | press @path SECONDS | drag @from @to SECONDS | wait SECONDS | key NAME\n"
           "  scene NAME | screenshot FILE.png | lang CODE | size WxH (headless) | include FILE\n"
           "  tap-if-shown @path (waits while it fades in; passed over when it is not there)\n"
           "  tap-whenever-shown @path (from then on, tapped before any touch while it is there)\n"
           "Paths name elements from the scene root, e.g. @/Canvas/Room/Cup. A touch on an element\n"
           "that is switched off, fully transparent or covered stops the run at that step.\n";
}

// Parsing goes on after --help or --version, so a bad argument behind them still fails. When an
// option with a value is repeated the last one holds, except for --content, which collects.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    bool contentGiven = false;  // the first --content replaces the default folder
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again as an option. Whatever follows is taken, even with leading dashes: "--scene
        // --stats" names a scene "--stats". On failure the error is already set, and the caller
        // only has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--no-ads") o.noAds = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--promo-url") {
            if (!value(o.promoUrl)) return false;
        } else if (a == "--content") {
            if (!value(v)) return false;
            // Only the first --content clears the list, so "--content A --content B" leaves A and
            // B in that order, without the default. A folder is added right after the clearing,
            // which keeps the list from ending up empty; Game::MakeWorld takes its front as the
            // main content root and the rest as further ones.
            if (!contentGiven) o.contentDirs.clear();
            contentGiven = true;
            o.contentDirs.push_back(Platform::ResolveShippedPath(v));
        } else if (a == "--script") {
            if (!value(v)) return false;
            // Looked up in the same way as --content, while the folders a run writes to,
            // --data-dir and --screenshots, are stored as typed.
            o.script = Platform::ResolveShippedPath(v);
        } else if (a == "--screenshots") {
            if (!value(o.screenshots)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            if (!Platform::ParseScreenSize(v, o.width, o.height)) {
                error = "--size wants WxH (16 to 8192 each), not " + v;
                return false;
            }
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is a real value here. Game::Run reads a negative count as "not given", so a
            // headless run with --frames 0 plays no frames, where one without the option would
            // play the demo tour.
            if (!ParseInt(v.c_str(), 0, 100000000, o.frames)) {
                error = "--frames wants a whole number, not " + v;
                return false;
            }
        } else if (a == "--lang") {
            if (!value(o.lang)) return false;
            // Checked here so that a mistyped code is reported as a command line error.
            // Game::SetLanguage repeats the check, because the lang step of a script reaches it
            // without passing through here.
            if (!Brisolen::Locale::ParseLocaleCode(o.lang)) {
                error = "--lang wants one of " + Brisolen::Locale::AllLocaleCodes() + ", not " + o.lang;
                return false;
            }
        } else if (a == "--monkey") {
            if (!value(v)) return false;
            char* end = nullptr;
            errno = 0;
            const long long n = std::strtoll(v.c_str(), &end, 10);
            // The count is a long long, wider than ParseInt can return, so it is checked by hand.
            // An empty value needs its own test, as end then already points at the terminator and
            // n is 0. ERANGE catches a number that strtoll has cut down to the limit of the type.
            if (v.empty() || *end != '\0' || errno == ERANGE || n < 0) {
                error = "--monkey wants a whole number of touches, not " + v;
                return false;
            }
            o.monkey = n;
            // Random play implies a headless run, and setting the flag here also lets the --watch
            // test after the loop cover --monkey.
            o.headless = true;
        } else if (a == "--check-reload") {
            if (!value(v)) return false;
            // Starts from 1 because only a value above 0 counts as switched on in the test after
            // the loop.
            if (!ParseInt(v.c_str(), 1, 100000000, o.checkReload)) {
                error = "--check-reload wants a whole number of touches from 1, not " + v;
                return false;
            }
        } else if (a == "--check-saves") {
            o.checkSaves = true;
        } else if (a == "--check-sizes") {
            o.checkSizes = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            // Read into a local, so the record's seed changes only once the whole value has
            // passed.
            if (!ParseSeed(v, seed)) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not " + v;
                return false;
            }
            o.seed = seed;
        } else {
            // Bare words end up here too, and so does "--frames=10", since a name and its value
            // must be separate arguments.
            error = "unknown option: " + a;
            return false;
        }
    }
    // Tested after the loop so that the order of the arguments does not matter: "--check-saves
    // --monkey 500" passes. A negative count means --monkey was not given, so --monkey 0 is enough
    // to satisfy this.
    if ((o.checkReload > 0 || o.checkSaves || o.checkSizes) && o.monkey < 0) {
        error = "--check-reload, --check-saves and --check-sizes check random play: give --monkey N";
        return false;
    }
    // This sees only what was asked for on the command line. A run that turns headless because no
    // window could be opened is refused later, in Game::Run.
    if (o.watch && o.headless) {
        // A headless run plays a script or a number of frames and ends: nobody edits meanwhile.
        error = "--watch plays in a window; it does not go with --headless or --monkey";
        return false;
    }
    return true;
}

// Looks at paths without creating or changing anything.
bool CheckPaths(const Options& o, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A script that does not exist passes, because is_directory is false for it; Game::RunScript
    // reports it when loading fails. With the error code a failed lookup gives false instead of
    // throwing.
    if (!o.script.empty() && fs::is_directory(o.script, ec)) {
        error = "--script " + o.script + " is a folder, not a script file";
        return false;
    }
    // The default folder is put in when none was given, so one test serves both cases; the text
    // below names whichever it was.
    const std::string dir = o.dataDir.empty() ? Platform::PersistentData::DefaultFolder() : o.dataDir;
    const std::string what = o.dataDir.empty() ? "the data folder " : "--data-dir ";
    // Existence is asked first, since a folder that is not there yet is no error: a missing path
    // passes, an existing folder passes, and a plain file of that name is refused.
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        error = what + dir + " is not a folder; the game needs a folder to save in";
        return false;
    }
    // A folder that cannot be made or written (read-only, full) is not refused here: the game
    // plays from what it can read and says that play will not be kept.
    return true;
}

}  // namespace Nestwick::App
