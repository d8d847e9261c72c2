import QtQuick

// Small print.
Label {
    size: Theme.smallSize
    color: Theme.softText
}
