-- The score database as a new installation gets it. DataServer::UpgradeDatabase takes it on from this version.
-- Times are UTC, as "yyyy-MM-dd HH:mm:ss".

CREATE TABLE DBScore (
  scoreId    INTEGER  NOT NULL PRIMARY KEY,
  gameTypeId INTEGER  NOT NULL,
  difficulty INTEGER  NOT NULL,
  score      INTEGER  NOT NULL,
  timestamp  DATETIME NOT NULL DEFAULT (CURRENT_TIMESTAMP),
  isSync     BOOLEAN  NOT NULL DEFAULT 0
);

CREATE INDEX DBScoreByGame ON DBScore (gameTypeId, timestamp);

CREATE TABLE DBSetting (
  SettingID    INTEGER NOT NULL PRIMARY KEY,
  SettingName  TEXT    NOT NULL,
  SettingValue TEXT    NOT NULL
);

INSERT INTO DBSetting (SettingName, SettingValue) VALUES ('version', '1');
