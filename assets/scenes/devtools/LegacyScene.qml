import QtQuick

// What surrounds the world in a legacy scene.
Item {
    Heading {
        objectName: "title"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin - (scoreCard.visible ? scoreCard.width + Theme.gap : 0)
        height: Theme.headerHeight
        horizontalAlignment: scoreCard.visible ? Text.AlignLeft : Text.AlignHCenter
    }
    Card {
        id: scoreCard
        x: parent.width - width - Theme.margin
        y: (Theme.headerHeight - height) / 2
        width: 190
        height: 68
        radius: height / 2
        visible: score.text !== ""

        Caption { x: 26; height: parent.height; text: "Score" }
        Heading { id: score; objectName: "score"; x: 90; width: 74; height: parent.height; horizontalAlignment: Text.AlignRight }
    }
    Card {
        id: card
        x: Theme.margin
        y: Theme.headerHeight
        width: parent.width - 2 * Theme.margin
        height: 112

        Label { objectName: "prompt"; anchors.fill: parent; anchors.margins: 20; horizontalAlignment: Text.AlignHCenter }
    }
    Stage {
        objectName: "stage"
        anchors { top: card.bottom; bottom: parent.bottom; left: card.left; right: card.right }
        anchors { topMargin: Theme.gap; bottomMargin: Theme.margin }
    }
}
