// The remote configuration the game uses: the library's remote-configuration manager over the
// built-in defaults, which it shares with this service. A remote text that is not a JSON object
// where the default is one is logged and replaced by the default; a member of the wrong type reads
// as absent with a log line, so remote values can never throw into start-up, menus or battles.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Storage/DataManager.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

class NimbusConfigManager final : public ConfigManager {
 public:
  using RemoteConfigFactory =
      std::function<std::unique_ptr<Omberlyn::IRemoteConfigManager>(std::shared_ptr<Omberlyn::RemoteConfigDefaults>)>;

  // The data store must outlive the service. The factory builds the library manager at Initialize
  // (the platform's remote configuration with real-time updates when none is given).
  explicit NimbusConfigManager(DataManager& dataManager, RemoteConfigFactory factory = {});

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] stage::DateTime Timestamp() override;
  [[nodiscard]] stage::Task<bool> ForceFetch() override;
  // A key takes one default; a second one throws std::invalid_argument.
  void SetDefaultInt(const std::string& key, std::int32_t value) override;
  void SetDefaultFloat(const std::string& key, float value) override;
  void SetDefaultString(const std::string& key, const std::string& value) override;
  void SetDefaultBool(const std::string& key, bool value) override;
  [[nodiscard]] bool GetBool(const std::string& key) override;
  [[nodiscard]] std::int32_t GetInt(const std::string& key) override;
  [[nodiscard]] float GetFloat(const std::string& key) override;
  [[nodiscard]] std::string GetString(const std::string& key) override;
  [[nodiscard]] std::int32_t GetIntFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] float GetFloatFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] std::string GetStringFromKeyConfig(const std::string& keyConfig, const std::string& key) override;
  [[nodiscard]] std::vector<std::int32_t> GetIntArrayFromKeyConfig(const std::string& keyConfig,
                                                                   const std::string& key) override;

 private:
  // The last text read under a key and the object it stands for: its own parse, or the default's
  // when the text is not an object and the default is.
  struct ReadText {
    std::string raw;
    std::optional<stage::Json> object;
    bool usesDefault = false;
    bool filled = false;
  };

  stage::Task<bool> RunInitialization();
  void AddDefault(const std::string& key, Omberlyn::Value value);
  void FlushCheck();
  [[nodiscard]] Omberlyn::IRemoteConfigManager& Remote();
  [[nodiscard]] const ReadText& Read(const std::string& key);
  // The parsed default of a key whose default is a JSON object text, else null.
  [[nodiscard]] const stage::Json* DefaultObject(const std::string& key);
  // The member, or null when the key's text holds no object or the object has no such member.
  [[nodiscard]] const stage::Json* Member(const std::string& keyConfig, const std::string& key);
  // The member when it has the wanted JSON kind; otherwise null, logged once per member.
  [[nodiscard]] const stage::Json* TypedMember(const std::string& keyConfig, const std::string& key,
                                               bool (*hasKind)(const stage::Json&), const char* kindName);

  DataManager& _dataManager;
  stage::Task<bool> _initializationTask;
  bool _defaultDirty = false;
  std::shared_ptr<Omberlyn::RemoteConfigDefaults> _defaultValues;
  std::unique_ptr<Omberlyn::IRemoteConfigManager> _remoteConfigManager;
  // Answers from the defaults alone until Initialize has built the library manager.
  std::unique_ptr<Omberlyn::IRemoteConfigManager> defaultsOnly_;
  RemoteConfigFactory factory_;
  std::map<std::string, ReadText, std::less<>> readTexts_;
  std::map<std::string, std::optional<stage::Json>, std::less<>> defaultObjects_;
  std::set<std::string, std::less<>> reportedMembers_;
};

}  // namespace Varnhold::Manager
