import QtQuick

Panel {
    id: panel

    property bool failed

    ToolHeader { text: "Database tool" }
    ScrollColumn {
        anchors { fill: parent; topMargin: Theme.headerHeight }

        DebugDump { objectName: "scoresFile"; title: "--scores-file" }
        DebugDump { objectName: "trainingFile"; title: "--training-file" }
        DebugStepper { objectName: title; title: "hoursFromNow"; stepAction: title }
        Caption { width: parent.width; text: "Both buttons replace every score in the data directory by those of the scores file." }
        DebugButton { text: "Load the scores"; actionName: "loadScores" }
        DebugButton { text: "Generate a training document"; actionName: "generateTraining" }
        Label { objectName: "outcome"; width: parent.width; wrapMode: Text.Wrap; color: panel.failed ? Theme.bad : Theme.text }
    }
}
