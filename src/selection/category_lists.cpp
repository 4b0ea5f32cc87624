#include "selection/category_lists.h"

#include <QFontMetrics>
#include <QListWidget>

namespace category_lists {

QStringList items_of(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

void move_items(QListWidget* from, QListWidget* to, bool selected_only)
{
    int p = 0;
    while (p < from->count()) {
        QListWidgetItem* item = from->item(p);
        if (selected_only && !item->isSelected()) {
            ++p;
            continue;
        }
        to->addItem(item->text());
        delete from->takeItem(p); // the next item moves up to p
    }
}

QString longest_item(const QStringList& items)
{
    QString longest;
    for (const QString& item : items) {
        if (item.size() > longest.size())
            longest = item;
    }
    return longest;
}

int horizontal_extent(const QListWidget* list)
{
    // The window's font, as the list shows its items in it.
    const QFontMetrics metrics(list->window()->font());
    return metrics.horizontalAdvance(longest_item(items_of(list)) + QLatin1Char(' '));
}

void fit_list_scroll_width(QListWidget* list)
{
    // Every row is as wide as the extent, so the list's scroll range ends
    // where the longest item (and one blank) ends.
    const int extent = horizontal_extent(list);
    const int row_height = list->fontMetrics().height() + 2;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(extent, row_height));
    list->setProperty("horizontal_extent", extent);
}

} // namespace category_lists
