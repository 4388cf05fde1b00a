#pragma once

#include "support/BuiltAssets.h"
#include "util/quran/QuranTables.h"

#include <memory>

// The reference tables this build's asset builder generated (bin/assets), read once.
inline std::shared_ptr<const QuranTables> builtTables()
{
    static const auto tables = std::make_shared<const QuranTables>(
        QuranTables::fromFile(builtAssetPath(QLatin1String(QuranTables::kFileName))));
    return tables;
}
