/*
 * Checks the engine's shader sources in two ways. The parameterized suite builds the text of both
 * stages of each listed shader for one dialect, and Validate writes it to a temporary folder and
 * runs the DW_GLSLANG program on it. The plain tests need no validator: they compare the text of
 * one shader across dialects and look shaders up by name.
 */
#include "engine/render/ShaderSource.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/io/TemporaryDirectory.h"

namespace {

struct Checked {
    int exitCode;
    std::string output;
};

// Runs glslangValidator on one stage's text; the file's extension tells it the stage.
Checked Validate(const std::filesystem::path& file, const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the validator opens it.
    std::ofstream(file) << text;
    const std::string command = std::string(DW_GLSLANG) + " " + file.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    // Only a normal exit has an exit code; a validator killed by a signal gives -1, which the test
    // reports as a failure just like a rejected shader.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class EveryShader : public testing::TestWithParam<engine::GlslDialect> {};

TEST_P(EveryShader, CompilesInTheDialect) {
    support::testing::TemporaryDirectory folder;
    const engine::GlslDialect dialect = GetParam();
    // With an empty list the loop below would pass without compiling anything.
    ASSERT_FALSE(engine::ShaderSources().empty());
    for (const engine::ShaderSource& source : engine::ShaderSources()) {
        for (const auto& [stage, extension] : {std::pair{engine::ShaderStage::Vertex, ".vert"},
                                               std::pair{engine::ShaderStage::Fragment, ".frag"}}) {
            const std::string text = engine::ShaderText(source, stage, dialect);
            const Checked checked =
                Validate(std::filesystem::path(folder.Path()) / (std::string(source.name) + extension), text);
            EXPECT_EQ(checked.exitCode, 0) << source.name << extension << ":\n" << checked.output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, EveryShader,
                         testing::Values(engine::GlslDialect::Es300, engine::GlslDialect::Gl330Core),
                         [](const testing::TestParamInfo<engine::GlslDialect>& info) {
                             return info.param == engine::GlslDialect::Es300 ? "Es300" : "Gl330Core";
                         });

TEST(ShaderSource, DialectsDifferOnlyInTheirFirstLines) {
    const engine::ShaderSource& mesh = engine::FindShaderSource("mesh");
    const std::string es =
        engine::ShaderText(mesh, engine::ShaderStage::Fragment, engine::GlslDialect::Es300);
    const std::string gl =
        engine::ShaderText(mesh, engine::ShaderStage::Fragment, engine::GlslDialect::Gl330Core);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
    EXPECT_EQ(gl.rfind("#version 330 core\n", 0), 0u);
    // The leading newline ties the match to the start of a line. If either text lacks it, find
    // gives npos and substr throws, which fails the test.
    EXPECT_EQ(es.substr(es.find("\nvec3 ToLinear")), gl.substr(gl.find("\nvec3 ToLinear")));
}

TEST(ShaderSource, NamesAreUniqueAndFindable) {
    std::set<std::string_view> names;
    for (const auto& source : engine::ShaderSources()) {
        EXPECT_TRUE(names.insert(source.name).second) << source.name;
        // Compares addresses: the lookup has to return the list's own element, not an equal copy.
        EXPECT_EQ(&engine::FindShaderSource(source.name), &source);
    }
    EXPECT_THROW(engine::FindShaderSource("nope"), std::out_of_range);
}

}  // namespace
