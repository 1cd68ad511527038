#include "app/writing/register_writing.h"

#include <string>

#include "app/writing/all_letters_writing_page.h"
#include "app/writing/color_picker.h"
#include "app/writing/item_tables.h"
#include "app/writing/width_picker.h"
#include "app/writing/writing_page.h"
#include "app/writing/writing_strip.h"

namespace app {
void registerWritingClasses(rt::ClassRegistry& registry) {
    using namespace writing;
    // One page class and, where the table names one, one strip class per writing page;
    // the other strips are made under the shared strip class.
    for (const WritingPageTable& t : writingPageTables()) {
        registry.add<WritingPage>(std::string(t.className));
        if (!t.stripClass.empty()) registry.add<WritingStrip>(std::string(t.stripClass));
    }
    registry.add<WritingStrip>("WritingStrip");
    registry.add<AllLettersWritingPage>("all_chars_write_397");
    registry.add<ColorPicker>("mcColors_412");
    registry.add<WidthPicker>("mcLinesCon_408");
}
}  // namespace app
