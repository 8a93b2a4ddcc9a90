// update PROJECT_DIR --ip ADDR [--option ...] [--no-read-back] [--dry-run]: step 5 without the window, for
// updating many converters from a script. Compiles the banks, tests that the device answers, writes the
// update script beside the program and runs the updater, with the update window's rules and messages.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "foundation/helpers.h"
#include "foundation/path_text.h"
#include "foundation/user_error.h"
#include "image/banks.h"
#include "update/device_address.h"
#include "update/icmp_echo_client.h"
#include "update/send_ping.h"
#include "update/start_program.h"
#include "update/update_script.h"

namespace cs::cli {
namespace {

// Printed after an unknown --option value and for any argument the parser cannot place.
constexpr const char* kUsage =
    "usage: cs40518-cli update PROJECT_DIR --ip ADDR [--option firmware+configuration|firmware|configuration]"
    " [--no-read-back] [--dry-run] [--defaults]\n";

// The parsed command line. address is the device address rebuilt from the parsed octets, not the
// text as typed.
struct UpdateRequest {
    std::filesystem::path project;
    std::string address;
    UpdateChoices choices;
    bool dryRun = false;
    CompileFlags compile;
};

// Only these three exact names are accepted; anything else gives nullopt, and Parse reports it
// with the usage line.
std::optional<UpdateOption> Option_Named(const std::string& name) {
    if (name == "firmware+configuration") return UpdateOption::FirmwareAndConfiguration;
    if (name == "firmware") return UpdateOption::Firmware;
    if (name == "configuration") return UpdateOption::Configuration;
    return std::nullopt;
}

// Reads the arguments; nullopt (after saying why) when they are wrong.
std::optional<UpdateRequest> Parse(const std::vector<std::string>& args, const TextTable& texts, std::ostream& err) {
    UpdateRequest request;
    std::optional<std::string> address;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A --ip or --option given as the last argument has no value, so it falls through to the
        // usage branch.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--ip" && hasValue) {
            // A repeated --ip or --option keeps the last value given.
            address = args[++i];
        } else if (arg == "--option" && hasValue) {
            const std::optional<UpdateOption> option = Option_Named(args[++i]);
            if (!option) {
                err << "Unknown update option " << args[i] << "\n" << kUsage;
                return std::nullopt;
            }
            request.choices.option = *option;
        } else if (arg == "--no-read-back") {
            request.choices.readBack = false;
        } else if (arg == "--dry-run") {
            request.dryRun = true;
        } else if (arg == "--defaults") {
            request.compile.defaults = true;
        } else if (!arg.starts_with("--") && request.project.empty()) {
            request.project = Path_From_Utf8(arg);
        } else {
            err << kUsage;
            return std::nullopt;
        }
    }
    // Both the folder and --ip are required, and the flags may come in any order.
    if (request.project.empty() || !address) {
        err << kUsage;
        return std::nullopt;
    }
    // Read once by the program's own rule; the echo test, the script and Device_IP use the same text.
    const std::optional<Ipv4Address> parsed = Parse_Device_Address(*address);
    if (const std::optional<Message> failure = Device_Address_Failure(parsed, *address)) {
        err << failure->Render(texts) << "\n";
        return std::nullopt;
    }
    // The address fields hold the parsed numbers in decimal, and Device_Address builds the address
    // text from them, so the echo test, the script and the updater all use that single form.
    for (size_t i = 0; i < 4; ++i) request.choices.ipFields[i] = std::to_string((*parsed)[i]);
    request.address = request.choices.Device_Address();
    return request;
}

}  // namespace

// Steps run in a fixed order: parse, folder check, project state, script path check, compile, echo
// test, script, updater. The first failure stops the run, and all progress messages go to the
// error stream.
int Run_Update(CliContext& context, const std::vector<std::string>& args) {
    const std::optional<UpdateRequest> request = Parse(args, context.state.Text_Table, context.err);
    if (!request) return kExitBadInput;
    if (!Check_Project_Folder(context, request->project)) return kExitBadInput;
    SharedState& state = context.state;
    state.Project_Path = Project_Folder(request->project);
    state.Project_Name = Utf8_From_Path(state.Project_Path.filename());
    state.Set_Files();

    // The script names these folders; nothing is written when it could not.
    if (const std::optional<Message> failure = Script_Path_Failure(state)) {
        context.err << failure->Render(state.Text_Table) << "\n";
        return kExitFailed;
    }
    CompiledBanks banks;
    // Compile_For_Device reports its own failure, and its nonzero exit code is returned unchanged.
    if (const int failed = Compile_For_Device(context, state.Project_Path, request->compile, banks)) return failed;
    context.err << "Compiled " << Utf8_From_Path(Bank1_File(state.Project_Path)) << " and "
                << Utf8_From_Path(Bank2_File(state.Project_Path).filename()) << "\n";

    // A dry run skips the echo test and the updater but still compiles and writes the script.
    if (!request->dryRun) {
        IcmpEchoClient echo(Literal_Resolver());
        SteadyPingClock clock;
        const PingOutcome outcome = Send_Ping(echo, request->address, clock);
        if (const std::optional<Message> failure = Ping_Failure_Message(outcome)) {
            context.err << failure->Render(state.Text_Table) << "\n";
            return kExitFailed;
        }
        context.err << "Device " << request->address << " answered\n";
    }

    try {
        const std::filesystem::path script = Compile_XML_Parameter_New_Boot(state, request->choices);
        context.err << "Wrote " << Utf8_From_Path(script) << "\n";
    } catch (const UserError& error) {
        context.err << error.what() << "\n";
        return kExitFailed;
    }
    // A dry run ends here, with the banks and script written and the updater not started.
    if (request->dryRun) return kExitOk;

    const std::filesystem::path updater = Updater_Program_Path(state.Prog_Path);
    context.err << "Running " << Utf8_From_Path(updater) << "\n";
    const StartResult result = Start_Program(updater);
    if (const std::optional<Message> failure = Start_Failure_Message(result, updater)) {
        context.err << failure->Render(state.Text_Table) << "\n";
        return kExitFailed;
    }
    // The updater ran past the wait limit. It is not stopped, and the command exits with 1.
    if (result.kind == StartResult::Kind::StillRunning) {
        context.err << "The update program is still running after "
                    << std::chrono::duration_cast<std::chrono::seconds>(kUpdaterWaitLimit).count()
                    << " seconds; it is left running\n";
        return kExitFailed;
    }
    context.err << Updater_Ended_Message(result).Render(state.Text_Table) << "\n";
    // An updater exit code of 0 gives exit 0; any other code gives 1.
    return result.exitCode == 0 ? kExitOk : kExitFailed;
}

}  // namespace cs::cli
