import QtQuick

Card {
    id: article

    required property var row
    required property int index
    property bool apology

    objectName: "article"
    height: column.height + 60

    Column {
        id: column
        x: 32
        y: 28
        width: parent.width - 64
        spacing: 10

        Item {
            visible: article.apology
            width: parent.width
            height: 150

            Icon { anchors.centerIn: parent; size: 96; sprite: "icon_news"; color: Theme.faint }
        }
        Heading {
            objectName: "date"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            size: Theme.smallSize
            color: Theme.accent
            text: article.row.date ?? ""
        }
        Heading {
            objectName: "title"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: article.row.title ?? ""
        }
        Label {
            objectName: "message"
            width: parent.width
            bottomPadding: link.visible || article.apology ? 12 : 0
            wrapMode: Text.Wrap
            size: 24
            lineHeight: 1.1
            color: Theme.softText
            horizontalAlignment: article.apology ? Text.AlignHCenter : Text.AlignLeft
            text: article.row.message ?? ""
        }
        Button {
            id: link
            objectName: "link"
            visible: text !== ""
            width: parent.width
            height: 72
            kind: Button.Secondary
            size: 24
            sprite: "icon_link"
            text: article.row.urlDesc ?? ""
            actionName: "openURL"
            argument: article.index
        }
    }
}
