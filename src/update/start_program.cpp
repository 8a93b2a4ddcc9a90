// The external updater: where it lies and what the user is told about its run.
#include "update/start_program.h"

#include "foundation/path_text.h"
#include "update/update_texts.h"

namespace cs {

std::filesystem::path Updater_Program_Path(const std::filesystem::path& progPath) {
#ifdef _WIN32
    // The updater is expected directly in progPath, with the platform's executable name.
    return progPath / "Ethernet_Update.exe";
#else
    return progPath / "Ethernet_Update";
#endif
}

std::optional<Message> Start_Failure_Message(const StartResult& result, const std::filesystem::path& program) {
    switch (result.kind) {
    case StartResult::Kind::Missing:
        // Name and folder are passed as separate parts so the text can say which file is missing
        // where.
        return Message{kTextUpdaterMissing, Utf8_From_Path(program.filename()), kTextUpdaterExpectedIn,
                       Utf8_From_Path(program.parent_path())};
    case StartResult::Kind::StartFailed:
        return Message{kTextUpdaterCannotStart, Utf8_From_Path(program), ": " + result.reason};
    case StartResult::Kind::Ended:
    // Ended is not a start failure; its message comes from Updater_Ended_Message.
    case StartResult::Kind::StillRunning: return std::nullopt;
    }
    // Reached only for a kind value outside the listed enumerators.
    return std::nullopt;
}

Message Updater_Ended_Message(const StartResult& result) {
    // The exit code is added to the message only when it is nonzero.
    if (result.exitCode == 0) return Message{kTextUpdaterEnded};
    return Message{kTextUpdaterEnded, kTextUpdaterExitCode, std::to_string(result.exitCode)};
}

}  // namespace cs
