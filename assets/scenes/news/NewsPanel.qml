import QtQuick

Panel {
    id: panel

    // The one article then says so.
    property bool empty

    objectName: "newsPanel"

    Header { id: header; term: "news/title"; actionName: "close"; buttonName: "closeNews" }
    ScrollColumn {
        anchors { top: header.bottom; bottom: parent.bottom }
        width: parent.width

        Repeater {
            objectName: "articles"

            TezArticle { width: panel.width - 2 * Theme.margin; apology: panel.empty }
        }
    }
}
