// The seam for the per-user settings: QSettings in the program, a throw-away store in tests.
#pragma once

#include <QString>

namespace de120 {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text of key, or def when the key is missing.
    virtual QString get(const QString& key, const QString& def) const = 0;
    virtual void set(const QString& key, const QString& value) = 0;
};

} // namespace de120
