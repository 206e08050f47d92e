// metagen id STRING: the id a bundle gives to a configuration's string id.
#include <iostream>
#include <memory>
#include <string>

#include "Command.h"
#include "metagen/conf/Configs.h"

namespace {

const tools::Command idCommand{[](CLI::App& app) {
    CLI::App* id = app.add_subcommand("id", "Print the bundle id of a string id (\"@news/main\")");
    auto text = std::make_shared<std::string>();
    id->add_option("strid", *text, "The string id")->required();
    id->callback([=] { std::cout << metagen::Configs::ID(*text) << "\n"; });
}};

}  // namespace
