#pragma once

#include "data/models/TezUserInfo.h"
#include "data/training/TezTrainingDataModel.h"

namespace tez {

// The account's version, for a device that changed nothing since `agreed`: with what the agreed version held of the
// days, the devices' counts and their sends, where a device of the former version left them out; and the device's own
// training where the account's is behind it, of its day but less far, or of an earlier day than one played.
TezTrainingDataModel TakeAccount(const TezTrainingDataModel& agreed, const TezTrainingDataModel& account);
TezUserInfoModel TakeAccount(const TezUserInfoModel& agreed, const TezUserInfoModel& account);

// Whether the two hold the same training of the day, games, state and day alike. A profile holds none.
bool SameToday(const TezTrainingDataModel& a, const TezTrainingDataModel& b);
inline bool SameToday(const TezUserInfoModel&, const TezUserInfoModel&) { return true; }
// `document` with the training of the day that `other` holds.
TezTrainingDataModel WithTodayOf(const TezTrainingDataModel& document, const TezTrainingDataModel& other);
inline TezUserInfoModel WithTodayOf(const TezUserInfoModel& document, const TezUserInfoModel&) { return document; }

// The version to merge from where the account went back to an earlier one than `agreed`, as when its server was
// restored from a backup, so that neither the account's older values undo the device's nor the device's undo what
// another device stored since: what the two hold alike. Whatever else either side holds counts as its own change.
TezTrainingDataModel CommonBase(const TezTrainingDataModel& agreed, const TezTrainingDataModel& account);
TezUserInfoModel CommonBase(const TezUserInfoModel& agreed, const TezUserInfoModel& account);

// Unites two versions of a document that have both changed since `agreed`, the last version on which this device and
// the account agreed. A member that one side changed takes that side's value. Where both changed it, a level takes the
// higher and a favourite takes both changes. Any other value is the one changed last, by the time of its change where
// the document keeps one, or else by the document's; the account's when the two are equally old. Today's training
// counts as one value: of two of the same day the further wins, and of two days one played beats an untouched pick, and
// otherwise the later day's wins; but the device keeps its own where the other is behind it, whichever changed. The
// days trained are those of both sides, and each device's count of games its highest.
TezTrainingDataModel MergeDocuments(const TezTrainingDataModel& agreed, const TezTrainingDataModel& local,
                                    const TezTrainingDataModel& account);
TezUserInfoModel MergeDocuments(const TezUserInfoModel& agreed, const TezUserInfoModel& local,
                                const TezUserInfoModel& account);

}  // namespace tez
