#pragma once

#include <fstream>

#include "engine/io/FileUtils.h"
#include "scratch/ScratchFolder.h"
#include "stage/Stage.h"

/// A stage whose resources are the files that the test writes.
class ScratchStage : public support::Stage {
public:
    ScratchStage() { engine::FileUtils::getInstance()->setResourceRoot(folder_.path()); }

    std::string pathOf(std::string_view name) const { return folder_.path() / name; }
    void write(std::string_view name, std::string_view contents) const { std::ofstream(pathOf(name)) << contents; }

private:
    support::ScratchFolder folder_;
};
