#pragma once

// The level rows that several games have in common. Upper bounds are exclusive.
namespace tez {

// One crowd of targets and misleads.
struct TargetCrowdLevel {
  // A Target::Kind.
  int questionType;
  // How many different looks the targets, and the others, may have.
  int uniqueAnswerObjects;
  int uniqueMisleadObjects;
  int minObjects;
  int maxObjects;
  int modelList;
  int similarityChallenge;
};

// A stream of such crowds.
struct TargetStreamLevel {
  int questionType;
  int uniqueAnswerObjects;
  int uniqueMisleadObjects;
  int minObjects;
  int maxObjects;
  // The whole seconds that each stays.
  int minWaitTime;
  int maxWaitTime;
  int modelList;
  int similarityChallenge;
};

}  // namespace tez
