import QtQuick

Item {
    id: tab

    property bool isIQ: true
    property bool hasPlayed

    objectName: "statisticsTab"

    TabTitle { term: "menu/tab/statistics" }
    Surface {
        id: views
        x: Theme.margin
        y: Theme.headerHeight
        width: parent.width - 2 * Theme.margin
        height: 72
        radius: height / 2
        color: Theme.well

        SegmentButton {
            objectName: "showQuotients"
            x: 6
            selected: tab.isIQ
            term: "statistics/quotient"
            actionName: "showQuotients"
        }
        SegmentButton {
            objectName: "showScores"
            x: parent.width / 2
            selected: !tab.isIQ
            term: "statistics/scores"
            actionName: "showScores"
        }
    }

    ScrollColumn {
        id: quotients
        objectName: "quotients"
        anchors { top: views.bottom; bottom: parent.bottom; topMargin: 12 }
        width: parent.width
        visible: tab.isIQ
        spacing: 16

        Surface {
            objectName: "noQuotientYet"
            visible: !tab.hasPlayed
            width: parent.width
            height: 124
            radius: Theme.radius
            color: Theme.wash(Theme.precision)

            Icon { x: 28; anchors.verticalCenter: parent.verticalCenter; size: 52; sprite: "icon_stats"; color: Theme.precision }
            Label { x: 104; y: 12; width: parent.width - 128; height: 100; size: 24; term: "statistics/empty" }
        }
        ReachableCard {
            objectName: "overall"
            width: parent.width
            height: 290

            Heading { x: 28; y: 22; width: parent.width - 56; term: "statistics/overall" }
            QuotientBar { x: 28; y: 48; width: parent.width - 56; size: 76; thickness: 22; color: Theme.accent }
            QuotientBar {
                x: 28
                y: 186
                width: parent.width - 56
                size: 38
                thickness: 22
                color: Theme.accent
                isPercentile: true
            }
        }
        Repeater {
            model: Theme.categoryNames

            ReachableCard {
                id: card

                required property int index
                required property string modelData

                objectName: modelData
                width: quotients.width - 2 * Theme.margin
                height: 158

                CategoryIcon { x: 28; y: 20; size: 52; category: card.index }
                Heading { x: 96; y: 20; width: parent.width - 124; height: 52; size: 28; term: "category/" + card.modelData }
                QuotientBar { x: 28; y: 80; width: 284; color: Theme.categoryColors[card.index] }
                QuotientBar { x: 340; y: 80; width: 208; color: Theme.categoryColors[card.index]; isPercentile: true }
            }
        }
        Caption { x: 16; width: parent.width - 32; term: "statistics/note"; horizontalAlignment: Text.AlignHCenter }
    }

    Item { objectName: "graphsSlot"; anchors.fill: quotients }
}
