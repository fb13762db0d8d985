#pragma once
// Where the programs find what they ship with, wherever they are started from. An installed
// tree keeps the programs in bin/ beside share/nestwick/ (content/ and art/); a build tree
// finds the checkout's content/ and the art folder it was configured with.
#include <string>

namespace Platform {

// The folder that holds the running program; empty when it cannot be told.
std::string ExecutableFolder();

// The content folder used when none is given: share/nestwick/content beside the program's
// folder (an installed tree), else the checkout's content/ the program was built from.
std::string DefaultContentRoot();

// The content folder of the emoji art: $NESTWICK_ART_DIR/content when that is set, else
// share/nestwick/art beside the program's folder (an installed tree), else the folder the build
// was configured with; empty when there is none.
std::string InstalledArtRoot();

// A path given on a command line, as the program should open it: as it stands when it names
// something from the working folder (or is absolute), else the same path below the folder
// that holds the default content folder (share/nestwick, or the checkout), when something is
// there; else as it stands, so that the error names what was given.
std::string ResolveShippedPath(const std::string& path);

}  // namespace Platform
