#include "register_classes.h"

#include "book/bar_bg_book_row.h"
#include "book/book_me.h"
#include "book/chapter_list.h"
#include "book/close_clip.h"
#include "book/hidden_in_urdu.h"
#include "book/loop_switch.h"
#include "book/page_container.h"
#include "book/page_dialog.h"
#include "book/selection_for_children.h"
#include "book/self_setting_label.h"
#include "lessons/register_lessons.h"
#include "shell/linked.h"
#include "shell/tarvel.h"
#include "ui/credits_screen.h"
#include "ui/help_button.h"
#include "ui/more_apps_button.h"
#include "ui/parental_gate.h"
#include "writing/register_writing.h"

namespace app {
void registerClasses(rt::ClassRegistry& registry) {
    // Shell and book navigation.
    link<Tarvel>(registry, "Tarvel");
    link<PageContainer>(registry, "mcCon");
    link<BookMe>(registry, "mcBookMe");
    link<BarBgBookRow>(registry, "BarBgBookRow");
    link<ChapterList>(registry, "mcChapterList");
    link<SelectionForChildren>(registry, "mcSelectionForChildren");
    link<PageDialog>(registry, "mcPageDialog");
    link<LoopSwitch>(registry, "mcLoop");
    link<CloseClip>(registry, "CloseClip");
    link<SelfSettingLabel>(registry, "KHADAJ_TXT");
    link<SelfSettingLabel>(registry, "bookmarkTopBorder");
    link<HiddenInUrdu>(registry, "aaaam_txt");
    // About screen.
    link<HelpButton>(registry, "mcHelp_1554");
    link<CreditsScreen>(registry, "CreditsScreen");
    link<ParentalGate>(registry, "mcParenalControl_983");
    link<MoreAppsButton>(registry, "all_apps_982");
    registerLessonClasses(registry);
    registerWritingClasses(registry);
}
}  // namespace app
