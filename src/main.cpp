// suntally: plans small PV battery-charging systems on an 80 x 25 terminal.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/headless_platform.h"
#include "platform/terminal_check.h"
#include "platform/terminal_platform.h"
#include "shell/batch_run.h"
#include "shell/command_line.h"
#include "shell/module_command.h"
#include "state/program.h"

namespace {

using suntally::CommandLine;

// Writes the bytes to standard output whole, in one write where the system
// takes them so, never in a buffered stream's pieces; a failure is said on
// standard error.
int written(const std::string& bytes, int status) {
    std::string reason;
    if (bytes.empty() || suntally::writeStandardOutput(bytes, reason)) return status;
    std::fprintf(stderr, "suntally: standard output: %s\n", reason.c_str());
    return suntally::exitStatus::outputFailed;
}

int runWithoutTerminal(const CommandLine& line) {
    suntally::BatchRequest request;
    request.report = line.action == CommandLine::Action::report;
    request.curve = line.action == CommandLine::Action::curve;
    request.picture = line.action == CommandLine::Action::picture;
    request.userFile = line.userFile;
    request.gaugeGiven = line.gaugeGiven;
    request.gauge = line.gauge;
    request.temperature = line.temperature;
    request.ambient = line.ambient;
    request.irradiance = line.irradiance;
    request.metres = line.metres;
    request.currency = line.currency;
    request.energy = line.action == CommandLine::Action::energy;
    request.weatherFile = line.weatherFile;
    request.tilt = line.tilt;
    request.azimuth = line.azimuth;
    request.albedo = line.albedo;
    request.losses = line.losses;
    request.hourly = line.hourly;
    suntally::HeadlessPlatform platform;
    const suntally::BatchResult result = suntally::runBatch(platform, request);
    // Messages are code page 437 texts; standard error gets them in the
    // user's characters.
    const bool utf8 = suntally::localeUsesUtf8();
    for (const std::string& message : result.messages) {
        std::fputs(suntally::cp437TextForOutput(suntally::messageLine(message), utf8).c_str(),
                   stderr);
    }
    return written(result.output, result.status);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const suntally::ModuleCommandLine modules = suntally::parseModuleCommand(arguments); modules.given) {
        if (!modules.error.empty()) {
            std::fprintf(stderr, "suntally: %s\n%s\n", modules.error.c_str(), suntally::usageLine().c_str());
            return suntally::exitStatus::refused;
        }
        try {
            suntally::HeadlessPlatform platform;
            const suntally::ModuleCommandResult result = suntally::runModuleCommand(platform, modules.request);
            std::fputs(result.message.c_str(), stderr);
            return written(result.output, result.status);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "suntally: %s\n", e.what());
            return suntally::exitStatus::noTerminal;
        }
    }
    const CommandLine line = suntally::parseCommandLine(arguments);
    try {
        switch (line.action) {
            case CommandLine::Action::help:
                return written(suntally::helpText(), suntally::exitStatus::results);
            case CommandLine::Action::version:
                return written(std::string("suntally ") + SUNTALLY_VERSION + "\n",
                               suntally::exitStatus::results);
            case CommandLine::Action::usageError:
                std::fprintf(stderr, "%s\n%s\n", line.error.c_str(), suntally::usageLine().c_str());
                return suntally::exitStatus::refused;
            case CommandLine::Action::exportText:
            case CommandLine::Action::report:
            case CommandLine::Action::curve:
            case CommandLine::Action::picture:
            case CommandLine::Action::energy:
                return runWithoutTerminal(line);
            case CommandLine::Action::fullScreen:
                break;
        }
        const std::string refusal = suntally::terminalRefusal();
        if (!refusal.empty()) {
            std::fprintf(stderr, "%s\n", refusal.c_str());
            return suntally::exitStatus::noTerminal;
        }
        suntally::TerminalPlatform platform;
        return suntally::runSuntally(platform);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "suntally: %s\n", e.what());
        return suntally::exitStatus::noTerminal;
    }
}
