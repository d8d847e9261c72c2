import QtQuick

Panel {
    component Operation: DebugButton { width: (parent.width - 2 * parent.spacing) / 3; height: 64 }

    objectName: "secretPanel"

    Header { text: "Diagnostics"; actionName: "close"; buttonName: "close" }
    Row {
        id: operations
        x: Theme.margin
        y: Theme.headerHeight
        width: parent.width - 2 * Theme.margin
        spacing: 12

        Operation { text: "Refresh"; actionName: "updateSecrets" }
        Operation { text: "Sync"; actionName: "sync" }
        Operation { text: "Log"; actionName: "logModels" }
    }
    ScrollColumn {
        anchors { fill: parent; topMargin: operations.y + operations.height + 16 }

        Caption { objectName: "version"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        DebugDump { objectName: "userModel"; title: "Account" }
        DebugDump { objectName: "userInfoModel"; title: "Profile" }
        DebugDump { objectName: "trainingModel"; title: "Training" }
        DebugDump { objectName: "onboardingModel"; title: "Onboarding" }
    }
}
