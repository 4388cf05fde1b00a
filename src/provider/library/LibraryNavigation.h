#pragma once

class QuranData;
class Routes;

// Opening a kept verse in the view it was kept from: the mushaf page that holds it for
// the page view, its place in the verse list otherwise.
namespace LibraryNavigation {

void openVerse(Routes *routes, const QuranData *data, int verseId, int mode);

} // namespace LibraryNavigation
