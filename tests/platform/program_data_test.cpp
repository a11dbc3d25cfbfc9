// The one rule that finds the program's own data files: the environment's
// folder first, then share/suntally above the binary, then the source tree.
#include "platform/program_data.h"

#include <gtest/gtest.h>

#include <set>

namespace suntally {
namespace {

TEST(ProgramData, TheFirstFolderThatHoldsTheFileWins) {
    const DataFolders all{"/env", "/usr/bin", {"/src/data", "/src/examples"}};
    const struct {
        const char* name;
        std::set<std::string> present;
        DataFolders folders;
        const char* found;
    } cases[] = {
        {"everywhere", {"/env/A.DOC", "/usr/bin/../share/suntally/A.DOC", "/src/examples/A.DOC"}, all, "/env/A.DOC"},
        {"installed and in the source", {"/usr/bin/../share/suntally/A.DOC", "/src/examples/A.DOC"}, all,
         "/usr/bin/../share/suntally/A.DOC"},
        {"only in the source tree", {"/src/examples/A.DOC"}, all, "/src/examples/A.DOC"},
        {"nowhere", {}, all, ""},
        {"no environment named", {"/env/A.DOC", "/src/examples/A.DOC"}, {"", "/usr/bin", {"/src/examples"}},
         "/src/examples/A.DOC"},
        {"no binary folder known", {"/usr/bin/../share/suntally/A.DOC"}, {"/env", "", {}}, ""},
        {"the source tree's first folder first", {"/src/data/A.DOC", "/src/examples/A.DOC"}, all, "/src/data/A.DOC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findDataFile("A.DOC", c.folders, [&](const std::string& path) { return c.present.count(path) > 0; }),
                  c.found);
    }
}

TEST(ProgramData, ThisBuildFindsItsDocumentInTheSourceTree) {
    const std::string path = programDataFile("ADVANCED.DOC");
    EXPECT_NE(path.find("ADVANCED.DOC"), std::string::npos) << path;
    EXPECT_EQ(programDataFile("NO-SUCH.DOC"), "");
}

}  // namespace
}  // namespace suntally
