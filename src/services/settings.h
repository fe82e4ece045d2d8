#pragma once

// The per-user settings the program reads (it never writes any): organisation and application
// "Obrix", one section and key per value, e.g. section "Files", key "InitDir". Tests isolate the
// store with QStandardPaths::setTestModeEnabled.

#include <QString>

namespace obrix::services {

// The stored text, or fallback when there is none (or it is empty).
QString readUserSetting(const QString& section, const QString& key, const QString& fallback);

} // namespace obrix::services
