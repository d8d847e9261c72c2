import QtQuick
import QtQuick.Templates as T

// Its children, stacked between the page margins, scrolling when they are too many.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property Item focused: Window.activeFocusItem

    function scrollToTop() {
        cancelFlick()
        contentY = 0
    }

    function reveal(item: Item) {
        const top = item.mapToItem(column, 0, 0).y
        contentY = Math.max(0, Math.min(top - Theme.gap, Math.max(contentY, top + item.height + Theme.gap - height)))
    }

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollHandle {}
    onFocusedChanged: {
        for (let item = focused; item; item = item.parent) {
            if (item === column)
                reveal(focused)
        }
    }

    WheelScroll { view: view }

    Column {
        id: column
        x: Theme.margin
        width: view.width - 2 * Theme.margin
        topPadding: 8
        bottomPadding: Theme.margin
        spacing: Theme.gap
    }
}
