import QtQuick
import QtQuick.Templates as T

// Rows from a ListWidget; only those in view exist. Delegates take `width: ListView.view.rowWidth`.
ListView {
    id: view

    readonly property real rowWidth: width - leftMargin - rightMargin

    function scrollToTop() {
        cancelFlick()
        positionViewAtBeginning()
        contentY = originY - topMargin
    }

    clip: true
    spacing: 16
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    topMargin: 8
    bottomMargin: Theme.margin
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    // The window moves the focus from row to row.
    keyNavigationEnabled: false
    T.ScrollBar.vertical: ScrollHandle {}

    WheelScroll { view: view }
}
