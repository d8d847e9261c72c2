/*
 * Plays the sounds that Audio announces, through QSoundEffect objects living on a separate thread.
 * Speaker creates the bank, moves it to that thread and posts each request to it; the bank loads
 * its effects a little after the thread starts, or on the first request if that comes sooner.
 */
#include "platform/qt/Speaker.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "platform/device/Audio.h"

namespace tez {
namespace {

constexpr std::chrono::milliseconds kOpenDelay(700);

class SoundBank final : public QObject {
 public:
  // Both the timer and Play call this, and the exchange lets only the first of them load.
  void Open() {
    if (std::exchange(opened, true) || QMediaDevices::audioOutputs().isEmpty()) return;
    for (const QFileInfo& file : QDir(":/sounds").entryInfoList({"*.wav"})) {
      auto* effect = new QSoundEffect(this);
      // Play finds the effect by this name.
      effect->setObjectName(file.baseName());
      effect->setSource(QUrl("qrc" + file.filePath()));
    }
  }

  void Play(const QString& sound, float volume) {
    Open();
    auto* effect = findChild<QSoundEffect*>(sound);
    if (!effect) return;
    effect->setVolume(volume);
    effect->play();
  }

 private:
  bool opened = false;
};

}  // namespace

Speaker::Speaker() {
  auto* bank = new SoundBank;
  bank->moveToThread(&thread);
  QObject::connect(&thread, &QThread::started, bank,
                   [bank] { QTimer::singleShot(kOpenDelay, bank, &SoundBank::Open); });
  QObject::connect(&thread, &QThread::finished, bank, &QObject::deleteLater);
  thread.start();
  Audio::Instance().played.Connect(*this, [bank](std::string_view sound, float volume) {
    // The view may not outlive this call, so the queued request carries its own copy of the name.
    const QString name = QString::fromUtf8(sound.data(), qsizetype(sound.size()));
    QMetaObject::invokeMethod(bank, [bank, name, volume] { bank->Play(name, volume); });
  });
}

Speaker::~Speaker() {
  thread.quit();
  // A QThread must not be destroyed while it still runs.
  thread.wait();
}

}  // namespace tez
