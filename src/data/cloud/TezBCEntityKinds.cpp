#include <algorithm>
#include <iterator>

#include "core/DateText.h"
#include "core/Json.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/cloud/TezBCDocumentMerge.h"
#include "data/cloud/TezBCEntity.h"
#include "data/database/DBScore.h"
#include "data/database/DBTraining.h"
#include "data/models/TezDevice.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Preferences.h"

namespace tez {
namespace {

using enum MergeResult;

constexpr int kScoresPerGame = 50;

std::string Stamp(const std::optional<UtcTime>& date) { return ToReadableText(date.value_or(kTickEpoch)); }

// Where the account holds an entity now.
TezBCAgreedCopy::EntityVersion VersionOf(const BCUserEntity& entity) {
  return {entity.EntityId(), entity.Version(), entity.StoreIds().empty() ? "" : entity.StoreIds().back()};
}

// An entity whose data cannot be read counts as having none.
template <class Data>
class TezBCDataEntity : public TezBCEntity {
 public:
  bool ObjectMerge(const TezBCEntity& duplicate) final {
    const std::optional<Data> other = dynamic_cast<const TezBCDataEntity&>(duplicate).DataObject();
    if (!other) return false;
    std::optional<Data> own = DataObject();
    if (own && !Absorb(*own, *other)) return false;
    SetSerializedDataObject(CompressObject(own ? *own : *other));
    return true;
  }

  MergeResult Merge(bool accountWins) const final {
    const std::optional<Data> server = DataObject();
    return server ? MergeIntoLocal(*server, accountWins) : BackendNeedsLocal;
  }

 protected:
  using TezBCEntity::TezBCEntity;

  // True when that changed `own`.
  virtual bool Absorb(Data& own, const Data& other) const = 0;
  virtual MergeResult MergeIntoLocal(const Data& server, bool accountWins) const = 0;

 private:
  std::optional<Data> DataObject() const { return DecompressObject<Data>(SerializedDataObject()); }
};

// Rows: each side ends up with those of both.
template <class Row>
class TezBCRowsEntity : public TezBCDataEntity<std::vector<Row>> {
 protected:
  using Rows = std::vector<Row>;
  using TezBCDataEntity<Rows>::TezBCDataEntity;

  virtual Rows LocalRows() const = 0;
  virtual bool AddLocally(const Rows& rows) const = 0;
  virtual void OnServerRows(const Rows&) const {}

 private:
  static Rows Except(const Rows& rows, const Rows& known) {
    std::set<Row> seen(known.begin(), known.end());
    Rows rest;
    std::ranges::copy_if(rows, std::back_inserter(rest), [&](const Row& row) { return seen.insert(row).second; });
    return rest;
  }

  std::string SerializeLocalData() const final {
    const Rows rows = LocalRows();
    return rows.empty() ? "" : CompressObject(rows);
  }

  bool Absorb(Rows& own, const Rows& other) const final {
    const Rows more = Except(other, own);
    own.insert(own.end(), more.begin(), more.end());
    return !more.empty();
  }

  MergeResult MergeIntoLocal(const Rows& server, bool) const final {
    OnServerRows(server);
    if (server.empty()) return BackendNeedsLocal;
    const Rows local = LocalRows();
    if (!AddLocally(Except(server, local))) return Failed;
    return Except(local, server).empty() ? BackendIsCurrent : BackendNeedsLocal;
  }
};

class TezBCScoresEntity final : public TezBCRowsEntity<DBScore> {
 public:
  TezBCScoresEntity() : TezBCRowsEntity(TezBCEntityType::Scores) {}

 private:
  Rows LocalRows() const override { return DBScore::SelectKept(kScoresPerGame); }
  bool AddLocally(const Rows& rows) const override { return DBScore::Insert(rows) && DBScore::Purge(kScoresPerGame); }
};

class TezBCTrainingsEntity final : public TezBCRowsEntity<DBTraining> {
 public:
  TezBCTrainingsEntity() : TezBCRowsEntity(TezBCEntityType::Trainings) {}

 private:
  Rows LocalRows() const override { return DBTraining::Data(); }
  bool AddLocally(const Rows& rows) const override { return DBTraining::Insert(rows); }
  void OnServerRows(const Rows& rows) const override { DBTraining::SetBackedUp(rows); }
};

// A document that both sides may change. Where only one side changed it since the version on which they last agreed,
// that side's wins whole; where both did, the two are merged member by member. Without such a version (the first sync
// on this device, or another profile) the one changed last wins, and after a change of profile the account's.
template <class Document>
class TezBCDocumentEntity : public TezBCDataEntity<Document> {
 protected:
  explicit TezBCDocumentEntity(TezBCEntityType type) : TezBCDataEntity<Document>(type), type(type) {}

  virtual Document& Local() const = 0;
  virtual void SaveLocal() const = 0;
  virtual void ReplaceLocal(const Document& document) const = 0;

 private:
  // Each version sent carries a number of this device's own, so that a later sync knows whether the account took it,
  // however many devices stored after it.
  void CountLocalSend() const final {
    CountSend(Local().sentBy);
    SaveLocal();
  }

  std::string SerializeLocalData() const final { return CompressObject(Local()); }

  std::function<void()> OnSending(const std::string& stored, const std::string& storeId) const final {
    const std::optional<std::string> json = Decompress(stored);
    if (!json) return nullptr;
    // By the time the account acknowledges the store, its reply has given the entity its new version.
    return [acknowledged = TezBCAgreedCopy::Sending(type, *json, storeId), self = this->shared_from_this()] {
      acknowledged(VersionOf(*self));
    };
  }

  bool Absorb(Document& own, const Document& other) const final {
    if (other.updatedAt <= own.updatedAt) return false;
    own = other;
    return true;
  }

  // A store whose acknowledgement was lost counts once the account is seen to have taken it: the entity names its id
  // among those of its last stores, which no device's document can drop; or, from a backend that keeps no ids, the
  // document holds its number, which every version since it holds, or is that text itself. Without that, the
  // account's version is still one that the last agreed version led to.
  std::optional<Document> Agreed(const Document& server, const std::string& serverJson) const {
    const auto read = [](const std::optional<std::string>& json) {
      return json ? DeserializeObject<Document>(*json) : std::nullopt;
    };
    const std::optional<Document> agreed = read(TezBCAgreedCopy::Load(type));
    if (const auto sent = read(TezBCAgreedCopy::Unacknowledged(type))) {
      const std::optional<std::string> storeId = TezBCAgreedCopy::UnacknowledgedStoreId(type);
      if (storeId && std::ranges::find(this->StoreIds(), *storeId) != this->StoreIds().end()) return sent;
      const std::string device = ThisDevice();
      const int number = SendsOf(sent->sentBy, device);
      const bool numbered = number > (agreed ? SendsOf(agreed->sentBy, device) : 0);
      if ((numbered && SendsOf(server.sentBy, device) >= number) || sent->ToString() == serverJson) return sent;
    }
    return agreed;
  }

  // Where the account's version stands beside the agreed one.
  enum class Since {
    // It holds all that the agreed version held, and maybe more.
    Agreed,
    // It lost stores that it had acknowledged, as when its server was restored from a backup.
    WentBack,
    // The same, and nothing was stored since: it is a version from before the agreed one.
    WentBackAndRests,
  };

  // The entity that held the agreed version has gone on from it where it still names the store that made that version
  // among its last ones. Otherwise the numbers of the sends tell, where both documents hold some: a document holds a
  // device's number, or a higher one, where it holds what that device sent then. So the account holds all that the
  // agreed version held where it holds each of its numbers, and a version from before it where it holds no number
  // beyond them; and this device's own number can only go back through a restore, however many stores of other devices
  // pushed its store out of those named. (A device of the former version drops the numbers, and one that merges its
  // document after it can put back only those it knew: so they go after the names, which that device cannot drop.)
  // Else the account went back where its version number is lower now, or too low for so many stores to have pushed
  // that one out of those it names. A new entity of the kind, as made after a restore from a backup taken before the
  // account's first store, follows the one agreed on: it names none of its stores, and counts from its own first.
  Since Where(const Document& agreed, const Document& server) const {
    const std::optional<TezBCAgreedCopy::EntityVersion> heldAt = TezBCAgreedCopy::LoadVersion(type);
    const std::vector<std::string>& named = this->StoreIds();
    const bool known = heldAt && !heldAt->lastStoreId.empty();
    if (known && heldAt->entityId == this->EntityId() && std::ranges::find(named, heldAt->lastStoreId) != named.end()) {
      return Since::Agreed;
    }
    const auto holdsAll = [](const TezSends& sends, const TezSends& of) {
      return std::ranges::all_of(
          of, [&](const TezDeviceSends& entry) { return SendsOf(sends, entry.device) >= entry.sends; });
    };
    if (!agreed.sentBy.empty() && !server.sentBy.empty()) {
      if (holdsAll(server.sentBy, agreed.sentBy)) return Since::Agreed;
      if (holdsAll(agreed.sentBy, server.sentBy)) return Since::WentBackAndRests;
      const std::string device = ThisDevice();
      if (SendsOf(server.sentBy, device) < SendsOf(agreed.sentBy, device)) return Since::WentBack;
    }
    if (!heldAt) return Since::Agreed;
    if (this->Version() < heldAt->version) return Since::WentBack;
    if (known && this->Version() - heldAt->version < static_cast<std::int64_t>(named.size())) return Since::WentBack;
    return Since::Agreed;
  }

  // The agreed copy and the document that it is the account's half of go to the disk together: the copy alone would
  // make the old document look like this device's own change, to be stored over the account's. Where taking in the
  // account's fails, neither changes, and the sync fails, to be tried again by the next.
  MergeResult MergeIntoLocal(const Document& server, bool accountWins) const final {
    const Document before = Local();
    MergeResult result = MergeResult::Failed;
    try {
      Preferences::Instance().Together([&] { result = MergeInto(server, accountWins); });
    } catch (const std::exception& error) {
      CustomDebug::LogError("the device could not take in the account's {}: {}", EnumName(type), error.what());
      Local() = before;
      return MergeResult::Failed;
    }
    return result;
  }

  // Documents are compared by what is stored of them.
  MergeResult MergeInto(const Document& server, bool accountWins) const {
    const std::string serverJson = server.ToString();
    const std::string localJson = Local().ToString();
    const std::optional<Document> agreed = accountWins ? std::nullopt : Agreed(server, serverJson);
    const Since since = agreed ? Where(*agreed, server) : Since::Agreed;
    const bool todayUnchanged = agreed && SameToday(Local(), *agreed);
    // Whatever the outcome, the device has now taken in all that the account holds.
    TezBCAgreedCopy::Keep(type, serverJson, VersionOf(*this));
    CustomDebug::Log("server:{} local:{}", Stamp(server.updatedAt), Stamp(Local().updatedAt));
    if (localJson == serverJson) return BackendIsCurrent;
    if (!agreed) return MergeWhole(server, accountWins);
    if (since == Since::WentBackAndRests) {
      // All that the account holds, the agreed version held, and this device's holds that and its own changes.
      CustomDebug::LogWarning("the account's {} went back to an earlier version: storing this device's over it",
                              EnumName(type));
      return BackendNeedsLocal;
    }
    if (since == Since::WentBack) {
      CustomDebug::LogWarning("the account's {} went back to an earlier version: merging this device's into it",
                              EnumName(type));
      return Replace(MergeDocuments(CommonBase(*agreed, server), Local(), server), server, serverJson, todayUnchanged);
    }
    const std::string agreedJson = agreed->ToString();
    if (localJson == agreedJson) {
      CustomDebug::Log("only the server changed");
      return Replace(TakeAccount(*agreed, server), server, serverJson, todayUnchanged);
    }
    if (serverJson == agreedJson) {
      CustomDebug::Log("only local changed");
      return BackendNeedsLocal;
    }
    CustomDebug::Log("both changed: merging them");
    return Replace(MergeDocuments(*agreed, Local(), server), server, serverJson, todayUnchanged);
  }

  // Where the device keeps a training of the day that it has not changed since it last agreed with the account, in
  // place of the account's, which is behind it by this device's clock, as beside a device whose clock is a day off,
  // that alone is nothing to store: the device keeps its own as the version agreed on, so that the next sync takes it
  // for no change of its own either, and the two devices come to rest.
  MergeResult Replace(const Document& document, const Document& server, const std::string& serverJson,
                      bool todayUnchanged) const {
    const std::string json = document.ToString();
    ReplaceLocal(document);
    if (json == serverJson) return BackendIsCurrent;
    if (todayUnchanged && WithTodayOf(document, server).ToString() == serverJson) {
      TezBCAgreedCopy::Keep(type, json, VersionOf(*this));
      return BackendIsCurrent;
    }
    return BackendNeedsLocal;
  }

  MergeResult MergeWhole(const Document& server, bool accountWins) const {
    if (accountWins || server.updatedAt > Local().updatedAt) {
      CustomDebug::Log("{}", accountWins ? "local belongs to another profile" : "server is newer");
      ReplaceLocal(server);
    } else if (Local().updatedAt > server.updatedAt) {
      CustomDebug::Log("local is newer");
      // Each device's number of sends only grows, whichever document wins.
      Local().sentBy = HighestOfEach(Local().sentBy, server.sentBy, &TezDeviceSends::sends);
      SaveLocal();
      return BackendNeedsLocal;
    }
    return BackendIsCurrent;
  }

  const TezBCEntityType type;
};

class TezBCTrainingDataEntity final : public TezBCDocumentEntity<TezTrainingDataModel> {
 public:
  TezBCTrainingDataEntity() : TezBCDocumentEntity(TezBCEntityType::TrainingData) {}

 private:
  TezTrainingDataModel& Local() const override { return TrainingDataManager::Instance()->model; }
  void SaveLocal() const override { TrainingDataManager::Instance()->SaveModel(); }

  void ReplaceLocal(const TezTrainingDataModel& document) const override {
    TrainingDataManager::Instance()->ResetModel(document);
    // Its games may be those of an earlier day.
    TrainingDataManager::Instance()->ResetTraining();
  }
};

class TezBCUserInfoEntity final : public TezBCDocumentEntity<TezUserInfoModel> {
 public:
  TezBCUserInfoEntity() : TezBCDocumentEntity(TezBCEntityType::UserInfo) {}

 private:
  TezUserInfoModel& Local() const override { return TezUserInfo::Instance().model; }
  void SaveLocal() const override { TezUserInfo::Instance().Save(); }
  void ReplaceLocal(const TezUserInfoModel& document) const override { TezUserInfo::Instance().ResetModel(document); }
};

// The answers given first win, and a document without a date holds none.
class TezBCOnboardingModelEntity final : public TezBCDataEntity<TezOnboardingModel> {
 public:
  TezBCOnboardingModelEntity() : TezBCDataEntity(TezBCEntityType::OnboardingModel) {}

 private:
  static bool Beats(const TezOnboardingModel& a, const TezOnboardingModel& b) {
    return a.updatedAt && (!b.updatedAt || a.updatedAt < b.updatedAt);
  }

  std::string SerializeLocalData() const override { return CompressObject(TezOnboardingController::Instance()->model); }

  bool Absorb(TezOnboardingModel& own, const TezOnboardingModel& other) const override {
    CustomDebug::Log("ObjectMerge this:{} with other:{}", Stamp(own.updatedAt), Stamp(other.updatedAt));
    if (!own.updatedAt && !other.updatedAt) {
      CustomDebug::Log("do nothing - both this and other updatedAt has default datetime value");
    }
    if (!Beats(other, own)) return false;
    CustomDebug::Log("merge this with other - {}", own.updatedAt
                                                       ? "other onboarding model is older"
                                                       : "this onboarding model updatedAt has default datetime");
    own = other;
    return true;
  }

  MergeResult MergeIntoLocal(const TezOnboardingModel& server, bool) const override {
    TezOnboardingController& onboarding = *TezOnboardingController::Instance();
    const TezOnboardingModel& local = onboarding.model;
    CustomDebug::Log("Merge local:{} with server:{}", Stamp(local.updatedAt), Stamp(server.updatedAt));
    if (Beats(local, server)) {
      CustomDebug::Log("do nothing - local onboarding model is older");
      return BackendNeedsLocal;
    }
    if (Beats(server, local)) {
      CustomDebug::Log("Resetting local onboarding model wither server - {}",
                       local.updatedAt ? "server onboarding model is older"
                                       : "local onboarding model updateAt has default datetime");
      onboarding.ResetModel(server);
    } else if (!local.updatedAt) {
      CustomDebug::Log("do nothing - both local and server updatedAt has default datetime value");
    }
    return BackendIsCurrent;
  }
};

}  // namespace

std::shared_ptr<TezBCEntity> TezBCEntity::Create(TezBCEntityType type) {
  switch (type) {
    case TezBCEntityType::Scores: return std::make_shared<TezBCScoresEntity>();
    case TezBCEntityType::TrainingData: return std::make_shared<TezBCTrainingDataEntity>();
    case TezBCEntityType::OnboardingModel: return std::make_shared<TezBCOnboardingModelEntity>();
    case TezBCEntityType::UserInfo: return std::make_shared<TezBCUserInfoEntity>();
    case TezBCEntityType::Trainings: return std::make_shared<TezBCTrainingsEntity>();
  }
  return nullptr;
}

}  // namespace tez
