import QtQuick

// A page of rich text. A click on one of its links runs the action.
ScrollColumn {
    id: view

    property string html
    property string actionName
    property string clickedLink

    Label {
        width: parent.width
        text: "<style>a { color: " + Theme.accent + " }</style>" + view.html
        textFormat: Text.RichText
        size: 24
        font.family: Theme.font
        wrapMode: Text.Wrap
        onLinkActivated: link => {
            view.clickedLink = link
            App.trigger(view, view.actionName, 0)
        }

        HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
}
