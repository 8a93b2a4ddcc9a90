// File names to and from UTF-8 text: the same characters on every system, whatever its narrow encoding.
#include "foundation/path_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "foundation/atomic_file.h"
#include "foundation/file_read.h"
#include "foundation/text_codec.h"
#include "foundation/user_error.h"
#include "support/temp_dir.h"

namespace cs {
namespace {

// Names in several scripts, one of them beyond U+FFFF, each checked alone and as part of a longer
// path.
constexpr const char* kNames[] = {
    "Plant 1",
    "Umspannwerk S\u00FCd",
    "\u041F\u043E\u0434\u0441\u0442\u0430\u043D\u0446\u0438\u044F",  // Подстанция
    "\u5909\u96FB\u6240",                                            // 変電所
    "Feld \U0001F50C",                                               // beyond U+FFFF: a surrogate pair on Windows
};

TEST(PathText, NamesKeepTheirCharactersBothWays) {
    // The native separator, so the expected text matches on POSIX and on Windows alike.
    const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
    for (const char* name : kNames) {
        const std::filesystem::path path = Path_From_Utf8(name);
        // The path holds the same UTF-16 characters as the UTF-8 name, whatever the system's
        // narrow encoding.
        EXPECT_EQ(path.u16string(), Utf8_To_Utf16(name)) << name;
        EXPECT_EQ(Utf8_From_Path(path), name);
        EXPECT_EQ(Utf8_From_Path(Path_From_Utf8("PROJECTS") / path / "bin"),
                  "PROJECTS" + separator + name + separator + "bin");
    }
}

TEST(PathText, FileWithSuchANameIsWrittenListedReadAndNamedInErrors) {
    test::TempDir dir;
    for (const char* name : kNames) {
        const std::filesystem::path file = dir.path() / Path_From_Utf8(std::string(name) + ".xml");
        Write_File_Atomically(file, name);
        EXPECT_EQ(Read_Whole_File(file), name);
    }
    std::vector<std::string> listed;
    // Names come back through Utf8_From_Path; both lists are sorted because directory order is
    // unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        listed.push_back(Utf8_From_Path(entry.path().filename()));
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> expected;
    for (const char* name : kNames) expected.push_back(std::string(name) + ".xml");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    const std::string missing = "Umspannwerk S\u00FCd missing.xml";
    try {
        // The error must quote the UTF-8 name itself and be valid UTF-8 as a whole, so it can be
        // shown as it is.
        Read_Whole_File(dir.path() / Path_From_Utf8(missing));
        ADD_FAILURE() << "a missing file was read";
    } catch (const UserError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(missing), std::string::npos) << message;
        EXPECT_TRUE(Is_Valid_Utf8(message)) << message;
    }
}

TEST(PathText, TextThatIsNotUtf8NeverFails) {
    const std::string bytes = "plant\xFF";
    const std::filesystem::path path = Path_From_Utf8(bytes);
    // The expectation depends on the path's native character type, chosen at compile time.
    if constexpr (std::is_same_v<std::filesystem::path::value_type, char>)
        EXPECT_EQ(Utf8_From_Path(path), bytes) << "a POSIX name is bytes, kept as they are";
    else
        EXPECT_EQ(Utf8_From_Path(path), "plant\uFFFD") << "a Windows name is UTF-16";
}

}  // namespace
}  // namespace cs
