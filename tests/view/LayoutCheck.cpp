/*
 * Walks the visible items of the window and describes in words each fault that it finds in their
 * layout. The front page and the banner share one inspector, so their texts are also checked
 * against each other; the toasts get one of their own. Text is judged by the area that its letters
 * cover, not by the size of its item.
 */
#include "view/LayoutCheck.h"

#include "platform/Stage.h"
#include "platform/qt/SceneWindow.h"

#include <QFont>
#include <QQuickItem>

namespace {

constexpr qreal kSmallestTarget = 44;
constexpr int kSmallestText = 14;
/// For rounding.
constexpr qreal kSlack = 1.5;

bool isText(const QQuickItem& item) {
    return item.property("words").isValid() && !item.property("words").toString().isEmpty();
}

bool isControl(const QQuickItem& item) {
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextField") ||
           item.inherits("QQuickComboBox") || item.inherits("QQuickSlider");
}

// The first words found in the item or, depth first, among its descendants, so a button goes by
// its label. Empty if there are none.
std::string describe(const QQuickItem& item) {
    if (isText(item))
        return '"' + item.property("words").toString().toStdString() + '"';
    for (const QQuickItem* child : item.childItems())
        if (std::string words = describe(*child); !words.empty())
            return words;
    return {};
}

/// Where the letters of a text really are, in the text's own coordinates.
QRectF inkOf(const QQuickItem& text) {
    const QSizeF size(text.property("contentWidth").toReal(), text.property("contentHeight").toReal());
    const int alignment = text.property("horizontalAlignment").toInt();
    // In an item 100 wide, letters 60 wide leave 40 to spare: they start at 40 if aligned right
    // and at 20 if centred. If the letters are wider than the item this is negative, and centred
    // text sticks out on both sides. Height is always taken as centred.
    const qreal spare = text.width() - size.width();
    const qreal left = alignment == Qt::AlignRight ? spare : alignment == Qt::AlignHCenter ? spare / 2 : 0;
    return {QPointF(left, (text.height() - size.height()) / 2), size};
}

/// Whether an area of an item sticks out of the item or of anything around it. Scrolling forgives height.
bool sticksOut(const QQuickItem& item, const QRectF& area) {
    bool scrolls = false;
    // Starts with the item itself, then climbs to the root, since any of them may be too small for
    // the area.
    for (const QQuickItem* outer = &item; outer; outer = outer->parentItem()) {
        const QRectF mapped = item.mapRectToItem(outer, area);
        // The item that holds a list's rows is not asked about its right edge or its height. The
        // list itself comes next on the way up, and its width is checked.
        const bool isList = outer->parentItem() && outer->parentItem()->inherits("QQuickListView");
        // Once set, this stays set: whatever lies around a scrolling area is not asked about
        // height either.
        scrolls = scrolls || isList || outer->inherits("QQuickFlickable");
        if (mapped.left() < -kSlack || (!isList && mapped.right() > outer->width() + kSlack))
            return true;
        if (!scrolls && (mapped.top() < -kSlack || mapped.bottom() > outer->height() + kSlack))
            return true;
    }
    return false;
}

/// The part of a text that is not scrolled out of view, in the window's coordinates.
QRectF visibleInk(const QQuickItem& text) {
    // Shrinking each side by the slack lets neighbouring texts touch without counting as an
    // overlap. A text that is scrolled wholly out of view ends as an empty rectangle, which
    // intersects nothing.
    QRectF area = text.mapRectToScene(inkOf(text)).adjusted(kSlack, kSlack, -kSlack, -kSlack);
    for (const QQuickItem* outer = text.parentItem(); outer; outer = outer->parentItem())
        if (outer->clip())
            area &= outer->mapRectToScene(outer->boundingRect());
    return area;
}

class Inspector {
public:
    void inspect(const QQuickItem& item) {
        // Leaves out everything inside a hidden item too.
        if (!item.isVisible())
            return;
        if (isControl(item))
            inspectControl(item);
        if (isText(item))
            inspectText(item);
        if (item.inherits("QQuickFlickable"))
            inspectScrolling(item);
        for (const QQuickItem* child : item.childItems())
            inspect(*child);
    }

    std::vector<std::string> faults;

private:
    void inspectControl(const QQuickItem& control) {
        // Half a unit is forgiven for rounding: 43.5 passes and 43.4 does not.
        if (std::min(control.width(), control.height()) < kSmallestTarget - 0.5)
            faults.push_back("small tap target " + describe(control));
        if (sticksOut(control, control.boundingRect()))
            faults.push_back("clipped control " + describe(control));
    }

    void inspectText(const QQuickItem& text) {
        if (text.property("font").value<QFont>().pixelSize() < kSmallestText)
            faults.push_back("tiny text " + describe(text));
        if (sticksOut(text, inkOf(text)))
            faults.push_back("clipped text " + describe(text));
        const QRectF ink = visibleInk(text);
        // Compares only with the texts met before, so each pair is reported once, with the later
        // text named first.
        for (const auto& [other, otherInk] : texts_)
            if (ink.intersects(otherInk))
                faults.push_back(describe(text) + " overlaps " + describe(*other));
        texts_.emplace_back(&text, ink);
    }

    /// Scrolling makes up for a lack of height only where a finger has room to do it.
    void inspectScrolling(const QQuickItem& area) {
        // An area 20 high with 70 of content is a fault, as 21.5 is less than 44. With 18 of
        // content it is not, as everything fits.
        if (area.height() + kSlack < std::min(kSmallestTarget, area.property("contentHeight").toReal()))
            faults.push_back("no room to scroll " + describe(area));
    }

    std::vector<std::pair<const QQuickItem*, QRectF>> texts_;
};

} // namespace

std::vector<std::string> layoutFaults(const platform::qt::SceneWindow& window) {
    ui::Stage& stage = *ui::Stage::Instance;
    Inspector page;
    page.inspect(*window.itemOf(*stage.front()));
    // A banner that cannot be reached is covered by something else, and is left out.
    if (stage.canReach(stage.bannerStrip))
        page.inspect(*window.itemOf(stage.bannerStrip));
    // Toasts float above the page, but must not hide each other.
    Inspector toasts;
    toasts.inspect(*window.itemOf(stage.toastLayer));
    page.faults.insert(page.faults.end(), toasts.faults.begin(), toasts.faults.end());
    return page.faults;
}
