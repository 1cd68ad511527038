#pragma once
// The writing pages' item tables (see tables/writing_pages.h), under the writing pages' names.
#include "tables/writing_pages.h"

namespace app::writing {

using tables::findWritingPage;
using tables::writingPageOn;
using tables::WritingPageTable;
using tables::writingPageTables;

}  // namespace app::writing
