#include "writing/register_writing.h"

#include <string>

#include "shell/linked.h"
#include "writing/all_letters_writing_page.h"
#include "writing/color_picker.h"
#include "writing/item_tables.h"
#include "writing/width_picker.h"
#include "writing/writing_page.h"
#include "writing/writing_strip.h"

namespace app {
void registerWritingClasses(rt::ClassRegistry& registry) {
    using namespace writing;
    // One page class and, where the table names one, one strip class per writing page;
    // the other strips are made under the shared strip class.
    for (const WritingPageTable& t : writingPageTables()) {
        link<WritingPage>(registry, std::string(t.className));
        if (!t.stripClass.empty()) link<WritingStrip>(registry, std::string(t.stripClass));
    }
    link<WritingStrip>(registry, "WritingStrip");
    link<AllLettersWritingPage>(registry, "all_chars_write_397");
    link<ColorPicker>(registry, "mcColors_412");
    link<WidthPicker>(registry, "mcLinesCon_408");
}
}  // namespace app
