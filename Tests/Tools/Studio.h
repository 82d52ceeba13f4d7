// A small Assets folder to draw in and to build.
#pragma once

#include <gmock/gmock.h>

#include "AssetCompiler/Build.h"
#include "Support/TempFolder.h"

class Studio : public testing::Test {
protected:
    /// Writes a drawing of 200 x 100 under Art/.
    void draw(const std::string& file, const std::string& content) const {
        folder.write("source/Art/" + file,
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)" + content + "</svg>");
    }
    void erase(const std::string& file) const { std::filesystem::remove(folder / "source/Art" / file); }

    assets::BuildReport build(const std::string& version = "1") const {
        return assets::build(folder / "source", folder / "built", version);
    }
    std::string built(const std::string& file) const { return folder.read("built/res/" + file); }

    TempFolder folder;
};
