import QtQuick

Panel {
    property alias page: dots.page
    property alias pageCount: dots.pageCount

    objectName: "tutorialPanel"

    Header { id: header; term: "host/howtoplay"; actionName: "close"; buttonName: "closeTutorial" }

    Item {
        anchors { top: header.bottom; bottom: dots.top }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin

        Card {
            id: card
            y: (parent.height - height - 270) / 2
            width: parent.width
            height: 520
            radius: 40

            Picture { objectName: "picture"; anchors.fill: parent; anchors.margins: 16 }
        }
        Label {
            objectName: "sentence"
            anchors { top: card.bottom; topMargin: 40 }
            x: 12
            width: parent.width - 24
            height: 230
            size: Theme.headingSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }

    PageDots { id: dots; anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: 36 } }
    MainButton { id: next; objectName: "tutorialNext"; mainAction: true; term: "host/next"; actionName: "proceed" }
    MainButton { objectName: "tutorialDone"; mainAction: true; term: "controls/close"; actionName: "proceed" }
    MainButton { objectName: "tutorialStart"; mainAction: true; sprite: "icon_play"; term: "host/play"; actionName: "proceed" }
}
