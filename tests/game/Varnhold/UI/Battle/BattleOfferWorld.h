// The small dialogs' world for the battle's video and gem offers: an advertising service the test
// answers, the battle's pause and resume written to the journal, and the message box closed by OK.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Dialog/SmallDialogsWorld.h"
#include "game/Varnhold/UI/Menu/ScriptedAds.h"
#include "stage/core/SceneManager.h"

namespace Varnhold::UI::Testing {

class BattleOfferTest : public Dialog::Testing::SmallDialogsTest {
 protected:
  void SetUp() override {
    SmallDialogsTest::SetUp();
    auto ads = std::make_unique<ScriptedAds>();
    ads_ = ads.get();
    Manager::ServiceLocator::Register<ScriptedAds>(std::move(ads));
  }
  // Writes "pause" and "resume".
  std::function<void(bool)> PauseJournal() {
    return [this](bool pause) { journal_.push_back(pause ? "pause" : "resume"); };
  }
  void CloseMessage() {
    auto* notice = stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogNotEnough>();
    ASSERT_NE(notice, nullptr);
    notice->OnOkButtonClicked();
    Frames(10);
  }
  // The journal's lines about the battle: its pauses and whatever begins with one of `also`.
  [[nodiscard]] std::vector<std::string> Battle(const std::vector<std::string>& also) const {
    std::vector<std::string> lines;
    for (const auto& line : journal_) {
      bool keep = line == "pause" || line == "resume";
      for (const auto& prefix : also) keep = keep || line.rfind(prefix, 0) == 0;
      if (keep) lines.push_back(line);
    }
    return lines;
  }

  ScriptedAds* ads_ = nullptr;
};

}  // namespace Varnhold::UI::Testing
