// The player is told on the home page, once, when a save could not be written or a
// damaged file was kept aside; the log alone reaches nobody.
#include <filesystem>

#include "persistence/PeriodicSave.h"
#include "persistence/SaveNotice.h"
#include "screens/ScreenFlowFixture.h"

namespace {

class SaveNoticeTest : public ScreenFlowFixture {
protected:
    std::string Notice() {
        platform::GameObject* go = Named("saveNotice");
        const platform::Text* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    void FailedSave() {
        logic->isCanSaveData = true;
        logic->SaveData();
        FinishPendingSaves(*logic);
        Frame();
    }
};

TEST_F(SaveNoticeTest, AFailedWriteIsToldOnceOnTheHomePage) {
    SaveNotice::Reset();
    // The file's place is taken by a folder: every write fails, as on a read-only disk.
    std::filesystem::create_directories(data.Path() / "Save" / "GameData.sav" / "in-the-way");
    FailedSave();
    EXPECT_NE(Notice().find("Progress could not be saved"), std::string::npos) << Notice();
    Play(9);
    EXPECT_EQ(Notice(), "");
    FailedSave();
    Play(1);
    EXPECT_EQ(Notice(), "");
}

TEST_F(SaveNoticeTest, ALineWaitsWhileTheHomePageIsNotShown) {
    SaveNotice::Reset();
    StartLevel();
    SaveNotice::PostKeptAside("save file");
    Play(1);
    logic->BackToHome();
    Frame();
    EXPECT_NE(Notice().find("save file was damaged"), std::string::npos) << Notice();
}

}  // namespace
