// metagen save encode IN.json -o FILE --secret S   and   metagen save decode FILE --secret S:
// a save document as JSON (the record JSON of DataSave, fields in sync order) to a save file and
// back; decode prints JSON that encode accepts. The cipher keys come from the deployment settings,
// by default the ones shipped with this source tree (DW_SHIPPED_DEPLOYMENT_FILE, compiled in),
// or another file (--deployment); --salt-key and --vi-key override either key.
#include <iostream>
#include <memory>
#include <string>

#include "Command.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/json/RecordJson.h"
#include "metagen/persist/AesKeys.h"
#include "metagen/persist/Persister.h"
#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace {

struct SaveOptions {
    std::string input;
    std::string output;
    std::string secret;
    std::string deployment = DW_SHIPPED_DEPLOYMENT_FILE;
    std::string saltKey;
    std::string viKey;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << message << '\n';
    throw CLI::RuntimeError(1);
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
        metagen::FromJson(metagen::Json::parse(support::FileSystem::ReadAll(path)), save);
        return save;
    } catch (const support::IoError& error) {
        Fail(std::string("save encode: ") + error.what());
    } catch (const std::exception& error) {
        // Parse errors carry the byte offset, record errors the field and its JSON pointer.
        Fail("save encode: " + path + ": " + error.what());
    }
}

void Encode(const SaveOptions& options) {
    const metagen::AesKeys keys = Keys(options);
    const game::DataSave save = ReadJsonDocument(options.input);
    const metagen::PersistError result =
        metagen::Persister::SaveToFile(save, options.output, options.secret, keys);
    if (!result.IsOk()) Fail(result.ToString());
    std::cout << result << '\n';
}

void Decode(const SaveOptions& options) {
    const metagen::AesKeys keys = Keys(options);
    game::DataSave save;
    const metagen::PersistError result =
        metagen::Persister::LoadFromFile(save, options.input, options.secret, keys);
    if (!result.IsOk()) Fail(result.ToString());
    std::cout << metagen::ToJson(save).dump(2) << '\n';
}

void AddKeyOptions(CLI::App& command, SaveOptions& options) {
    command.add_option("--secret", options.secret, "the save file's password")->required();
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
