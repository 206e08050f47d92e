// metagen save encode IN.json -o FILE   and   metagen save decode FILE: a save document as JSON (the
// record JSON of DataSave, fields in sync order) to a save file and back; decode prints JSON that
// encode accepts. The save file's password comes from --secret-file (the file's first line), from
// the SECRET_ENVIRONMENT variable, or from --secret, which shows it in the process list and so is
// for throw-away passwords only; exactly one of the options, or the variable alone. The cipher keys come from
// the deployment settings, by default the ones shipped with this source tree (DW_SHIPPED_DEPLOYMENT_FILE,
// compiled in), or another file (--deployment); --salt-key and --vi-key override either key.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "Command.h"
#include "InputLimits.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/json/RecordJson.h"
#include "metagen/persist/AesKeys.h"
#include "metagen/persist/Persister.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/json/JsonDocument.h"
#include "support/log/PlatformLog.h"

namespace {

constexpr const char* SECRET_ENVIRONMENT = "METAGEN_SAVE_SECRET";

struct SaveOptions {
    std::string input;
    std::string output;
    std::string secret;
    std::string secretFile;
    bool secretGiven = false;
    std::string deployment = DW_SHIPPED_DEPLOYMENT_FILE;
    std::string saltKey;
    std::string viKey;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << message << '\n';
    throw CLI::RuntimeError(1);
}

// The password from the first source given: --secret-file, --secret, the environment variable.
std::string Secret(const SaveOptions& options) {
    if (!options.secretFile.empty()) {
        try {
            std::string text = support::ReadInputText(options.secretFile, tools::SECRET_INPUT);
            text = text.substr(0, text.find('\n'));
            if (!text.empty() && text.back() == '\r') text.pop_back();
            return text;
        } catch (const support::IoError& error) {
            Fail(error.what());
        }
    }
    if (options.secretGiven) return options.secret;
    if (const char* secret = std::getenv(SECRET_ENVIRONMENT)) return secret;
    Fail(std::string("no password: give --secret-file FILE, set ") + SECRET_ENVIRONMENT +
         ", or give --secret");
}

metagen::AesKeys Keys(const SaveOptions& options) {
    try {
        metagen::AesKeys keys;
        if (options.saltKey.empty() || options.viKey.empty())
            keys = metagen::AesKeys::LoadFromFile(options.deployment);
        if (!options.saltKey.empty()) keys.SaltKey = options.saltKey;
        if (!options.viKey.empty()) keys.VIKey = options.viKey;
        return metagen::AesKeys::Checked(keys.SaltKey, keys.VIKey, "command line");
    } catch (const metagen::DeploymentSettingsError& error) {
        Fail(error.what());
    }
}

game::DataSave ReadJsonDocument(const std::string& path) {
    try {
        game::DataSave save;
        const std::string text = support::ReadInputText(path, tools::JSON_INPUT);
        metagen::FromJson(support::ParseJsonDocument<metagen::Json>(text, path), save);
        return save;
    } catch (const support::IoError& error) {
        Fail(std::string("save encode: ") + error.what());
    } catch (const support::JsonDocumentError& error) {
        Fail(std::string("save encode: ") + error.what());
    } catch (const std::exception& error) {
        // Record errors carry the field and its JSON pointer.
        Fail("save encode: " + path + ": " + error.what());
    }
}

void Encode(const SaveOptions& options) {
    const metagen::AesKeys keys = Keys(options);
    const game::DataSave save = ReadJsonDocument(options.input);
    const metagen::PersistError result =
        metagen::Persister::SaveToFile(save, options.output, Secret(options), keys);
    if (!result.IsOk()) Fail(result.ToString());
    std::cout << result << '\n';
}

void Decode(const SaveOptions& options) {
    const metagen::AesKeys keys = Keys(options);
    game::DataSave save;
    const metagen::PersistError result =
        metagen::Persister::LoadFromFile(save, options.input, Secret(options), keys);
    if (!result.IsOk()) Fail(result.ToString());
    std::cout << metagen::ToJson(save).dump(2) << '\n';
}

void AddKeyOptions(CLI::App& command, SaveOptions& options) {
    CLI::Option* secret =
        command.add_option("--secret", options.secret, "the save file's password (visible to other users)");
    CLI::Option* secretFile = command.add_option(
        "--secret-file", options.secretFile,
        std::string("file whose first line is the password (or set ") + SECRET_ENVIRONMENT + ")");
    secret->excludes(secretFile);
    command.parse_complete_callback([secret, &options] { options.secretGiven = secret->count() > 0; });
    command.add_option("--deployment", options.deployment, "deployment settings holding SaltKey and VIKey")
        ->capture_default_str();
    command.add_option("--salt-key", options.saltKey,
                       "SaltKey instead of the deployment's (16 ASCII characters)");
    command.add_option("--vi-key", options.viKey, "VIKey instead of the deployment's (16 ASCII characters)");
}

const tools::Command saveCommand{[](CLI::App& app) {
    CLI::App* save = app.add_subcommand("save", "encode and decode save files");
    save->require_subcommand(1);

    auto encodeOptions = std::make_shared<SaveOptions>();
    CLI::App* encode = save->add_subcommand("encode", "a save document in JSON to a save file");
    encode->add_option("IN", encodeOptions->input, "the document as JSON")->required();
    encode->add_option("-o,--output", encodeOptions->output, "the save file to write")->required();
    AddKeyOptions(*encode, *encodeOptions);
    encode->callback([encodeOptions] {
        // The persister's log lines would mix with the tool's own output.
        support::PlatformLog::SetEcho(false);
        Encode(*encodeOptions);
    });

    auto decodeOptions = std::make_shared<SaveOptions>();
    CLI::App* decode = save->add_subcommand("decode", "a save file to its document in JSON");
    decode->add_option("FILE", decodeOptions->input, "the save file to read")->required();
    AddKeyOptions(*decode, *decodeOptions);
    decode->callback([decodeOptions] {
        support::PlatformLog::SetEcho(false);
        Decode(*decodeOptions);
    });
}};

}  // namespace
