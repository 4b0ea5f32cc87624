#pragma once
// The two category lists of the selection screen: moving items between them
// and fitting a list's horizontal scroll range to its longest item.

#include <QString>
#include <QStringList>

class QListWidget;

namespace category_lists {

// Moves the items of `from` to the end of `to`, every item or only the
// selected ones, keeping their order.
void move_items(QListWidget* from, QListWidget* to, bool selected_only);

// The longest item by number of characters (the first of equal ones); the
// empty text for an empty list.
QString longest_item(const QStringList& items);

// The horizontal extent, in pixels, that shows the longest item followed by
// one blank in the list's font.
int horizontal_extent(const QListWidget* list);

// Lets the list scroll sideways exactly far enough to show its longest item.
void fit_list_scroll_width(QListWidget* list);

QStringList items_of(const QListWidget* list);

} // namespace category_lists
