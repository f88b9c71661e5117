#pragma once

#include "engine/storage/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"
#include "wallet/store/AtomicWalletFile.h"
#include "wallet/store/DataController.h"

namespace pelmora {

/// With preferences on disk, so that a restart finds only what was really stored.
class WalletTest : public WorldTest {
protected:
    const std::filesystem::path preferences = Device::Get().dataFolder / "preferences.json";
    const std::filesystem::path file = DataController().FilePath();
    const std::filesystem::path draft = file.string() + ".tmp";

    DataController& Restart() {
        if (DataController::I) DataController::I->node().Destroy();
        RunFrames();
        Preferences::Open(preferences);
        return Make<DataController>();
    }

    /// The next save cannot create its file.
    void BreakNextSave() const { std::filesystem::create_directories(draft); }
    void MendSaving() const { std::filesystem::remove(draft); }
};

} // namespace pelmora
