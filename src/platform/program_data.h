#pragma once
// The program's own data files (ADVANCED.DOC for the help inside the
// program, the tables it reads at run time) are installed under
// share/suntally of the prefix. One rule finds them.
#include <functional>
#include <string>
#include <vector>

#include "rules/result.h"

namespace suntally {

// Where a data file is looked for, in this order: the folder the
// environment names (SUNTALLY_DATA), share/suntally under the installed
// prefix (the folder above the binary's), and the source tree's folders
// (data/, then examples/ for ADVANCED.DOC: for tools/run and the tests).
// The first that holds the file wins.
struct DataFolders {
    std::string environment;              // empty: not set
    std::string binary;                   // the folder of the running binary; empty: unknown
    std::vector<std::string> sourceTree;  // empty: none
};

// The path of the data file name in the first of the folders that holds
// it (exists tells), or empty when none does.
std::string findDataFile(const std::string& name, const DataFolders& folders,
                         const std::function<bool(const std::string& path)>& exists);

// The same for this run: the environment, the binary's folder and the
// source tree it was built from.
std::string programDataFile(const std::string& name);

// Reads the data file name of this run whole, from the host's folders
// whatever folder the program's own files are under; the failure (its
// path in it) when it is not there or cannot be read.
Result<std::string> readProgramDataFile(const std::string& name);

}  // namespace suntally
