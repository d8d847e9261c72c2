import QtQuick

ScrollColumn {
    id: options

    property bool hasGraphs

    component Category: Heading { width: parent.width; topPadding: 12; size: Theme.bodySize }
    component Option: Toggle { objectName: text; actionName: text }

    spacing: 12

    Category { text: "Graph" }
    Caption { width: parent.width; visible: !options.hasGraphs; text: "These act once the scores have been opened in the statistics tab." }
    Option { text: "graphTesting" }
    DebugStepper { objectName: title; title: "numberOfScores"; stepAction: title }
    DebugStepper { objectName: title; title: "barWidthPercent"; stepAction: title }

    Category { text: "Testing" }
    Option { text: "SkipQuestion" }

    Category { text: "General" }
    DebugButton { text: "ResetTraining"; actionName: text }
    DebugButton { text: "PrintTrainingModel"; actionName: text }
    Option { text: "useGameOneOnly" }
    Option { text: "useFiveMinuteDays" }

    Category { text: "Logs" }
    DebugDump { objectName: title; title: "userModel" }
    DebugDump { objectName: title; title: "userInfoModel" }
    DebugDump { objectName: title; title: "trainingModel" }
    DebugDump { objectName: title; title: "onboardingModel" }
}
