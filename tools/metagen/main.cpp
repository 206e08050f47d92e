// metagen: the data framework's tool for content authors.
#include <CLI/CLI.hpp>

#include "Command.h"

int main(int argc, char** argv) {
    CLI::App app{"metagen: configuration bundles, save files, ids and checksums"};
    app.require_subcommand(1);
    tools::Command::InstallAll(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return 0;
}
