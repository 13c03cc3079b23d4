// The settings seam on QSettings: Qt Core only, so the de120 tool can use it as the window does.
#pragma once

#include "qtcore/settings_store.h"

#include <QSettings>

namespace de120 {

// The per-user store: organisation "DE120", application "DE120", group "Settings".
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    QString get(const QString& key, const QString& def) const override;
    void set(const QString& key, const QString& value) override;

  private:
    mutable QSettings settings_;
};

} // namespace de120
