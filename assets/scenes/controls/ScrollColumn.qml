import QtQuick
import QtQuick.Templates as T

// Its children, stacked between the page margins, scrolling when they are too many.
Flickable {
    id: view

    default property alias content: column.data
    property alias spacing: column.spacing

    function scrollToTop() {
        cancelFlick()
        contentY = 0
    }

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollHandle {}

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
