import QtQuick

Panel {
    id: panel

    // 0 is the introduction, and 1 to 6 are the categories.
    property int page

    objectName: "questionnaire"

    BackButton {}
    Row {
        x: 132
        y: (Theme.headerHeight - height) / 2
        spacing: 10

        Repeater {
            model: Theme.categoryColors

            Surface {
                required property int index

                width: 71
                height: 14
                radius: 7
                color: index < panel.page ? Theme.categoryColors[index] : Theme.line
            }
        }
    }
    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.headerHeight
        anchors.bottomMargin: Theme.margin + next.height + 28

        OnboardingIntro { anchors.fill: parent; visible: panel.page === 0 }
        OnboardingQuestions { anchors.fill: parent; visible: panel.page > 0; category: Math.max(0, panel.page - 1) }
    }
    MainButton {
        id: next
        objectName: "next"
        mainAction: true
        term: panel.page === 0 ? "onboarding/intro/next" : "training/pause/continue"
        actionName: "next"
    }
}
