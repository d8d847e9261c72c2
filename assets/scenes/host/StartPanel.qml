import QtQuick

Panel {
    id: panel

    property bool training
    property bool educator
    property bool hasTutorial

    objectName: "startPanel"

    Header {
        id: header
        actionName: "closeStart"
        buttonName: "closeStart"

        IconButton {
            objectName: "showTutorial"
            visible: panel.hasTutorial
            sprite: "icon_help"
            term: "host/howtoplay"
            actionName: "showTutorial"
        }
    }
    Row {
        anchors.centerIn: header
        visible: panel.training
        spacing: 16

        CategoryIcon { objectName: "trainingCategoryIcon"; size: 64; Pop {} }
        Heading { objectName: "trainingCategoryText"; height: 64 }
    }

    Card {
        anchors { top: header.bottom; bottom: details.top; topMargin: 4; bottomMargin: Theme.gap }
        x: Theme.margin
        width: details.width
        radius: 40

        Picture { objectName: "preview"; anchors.fill: parent; anchors.margins: 16; visible: panel.hasTutorial }
        Icon { anchors.centerIn: parent; visible: !panel.hasTutorial; size: 180; sprite: "logo"; color: "white" }
    }

    Column {
        id: details
        anchors { bottom: start.top; bottomMargin: panel.training ? 12 : 28 }
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Heading {
            objectName: "gameName"
            width: parent.width
            height: 60
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "gameDescription"
            width: parent.width
            height: 72
            color: Theme.softText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 108

            Repeater {
                id: categories
                objectName: "categories"

                Item {
                    id: trained

                    required property var row

                    width: Math.min(170, 612 / Math.max(1, categories.count))
                    height: 96

                    CategoryIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 60
                        category: trained.row.category
                        Pop {}
                    }
                    Caption {
                        x: 3
                        y: 66
                        width: parent.width - 6
                        height: 28
                        size: categories.count > 4 ? 15 : Theme.smallSize
                        term: "category/" + Theme.categoryNames[trained.row.category]
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        Row {
            spacing: Theme.gap

            StatTile {
                term: "host/level"
                valueName: "level"

                IconButton {
                    objectName: "decreaseDifficulty"
                    x: 18; y: 54; width: 60; height: 60
                    visible: panel.educator
                    sprite: "icon_minus"
                    term: "host/easier"
                    actionName: "decreaseDifficulty"
                }
                IconButton {
                    objectName: "increaseDifficulty"
                    x: parent.width - 78; y: 54; width: 60; height: 60
                    visible: panel.educator
                    sprite: "icon_plus"
                    term: "host/harder"
                    actionName: "increaseDifficulty"
                }
            }
            StatTile { term: "host/highscore"; valueName: "highScore" }
        }
        Button {
            objectName: "changeGame"
            width: parent.width
            visible: panel.training
            kind: Button.Quiet
            sprite: "icon_swap"
            term: "host/changegame"
            actionName: "changeGame"
        }
    }

    MainButton { id: start; objectName: "startGame"; mainAction: true; sprite: "icon_play"; term: "host/play"; actionName: "startGame" }
}
