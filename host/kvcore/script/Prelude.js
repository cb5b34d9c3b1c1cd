// The part of the host's script API that is best said in the language itself. It completes the prototypes of host
// objects and of shader owners, and returns the globals that it adds.
(function (hostObject, shaderOwner) {
    // The host frees whatever a script made or removed as soon as nothing uses it, and never before.
    hostObject.deleteLater = function () {};

    shaderOwner.setAttributes = function (settings) {
        var file = settings.getStringValue("DefinitionFile");
        if (!this.setDefinitionFile(file))
            throw new Error("The definition \"" + file + "\" failed.");
        return this;
    };

    function channel(value) {
        return Math.max(0, Math.min(255, Math.round(value) || 0));
    }

    function Color(red, green, blue) {
        this.red = channel(red);
        this.green = channel(green);
        this.blue = channel(blue);
    }

    Color.prototype.__defineGetter__("rgb", function () {
        return channel(this.red) << 16 | channel(this.green) << 8 | channel(this.blue);
    });

    Color.prototype.toString = function () {
        return "Color(" + [this.red, this.green, this.blue].join(", ") + ")";
    };

    function KvSettings() {
        this.values = {};
    }

    KvSettings.prototype.setStringValue = function (key, value) {
        this.values[key] = String(value);
    };

    KvSettings.prototype.getStringValue = function (key) {
        return this.values.hasOwnProperty(key) ? this.values[key] : "";
    };

    function KvStringHelper() {}

    KvStringHelper.prototype.stripSpaces = function (text) {
        return String(text).replace(/\s/g, "");
    };

    function KvArrayHelper() {}

    KvArrayHelper.prototype.addToArray = function (array, item) {
        if (array.indexOf(item) < 0)
            array.push(item);
        return array;
    };

    function KvSceneHelper() {}

    KvSceneHelper.prototype.collectNodes = function (selectedOnly, withShapesOnly, topmostOnly) {
        var nodes = selectedOnly ? Scene.getSelectedNodeList() : Scene.getNodeList();
        if (withShapesOnly)
            nodes = nodes.filter(function hasShapes(node) {
                return node.getObject() || node.getNodeChildren().some(hasShapes);
            });

        function hasCollectedAncestor(node) {
            var parent = node.getNodeParent();
            return parent && (nodes.indexOf(parent) >= 0 || hasCollectedAncestor(parent));
        }
        return nodes.filter(function (node) {
            return !topmostOnly || !hasCollectedAncestor(node);
        });
    };

    KvSceneHelper.prototype.setUniqueName = function (node, baseName) {
        var name = baseName;
        for (var n = 2; Scene.findNode(name) && Scene.findNode(name) !== node; ++n)
            name = baseName + " " + n;
        node.setName(name);
    };

    function KvPresetHelper() {
        this.mapSettings = KvPresetHelper.Replace;
    }

    KvPresetHelper.Replace = 0;
    KvPresetHelper.Ignore = 1;

    KvPresetHelper.prototype.collectMaterials = function (node, shaderMaterialsOnly, selectedOnly, withChildren) {
        var arrays = new KvArrayHelper();
        var materials = [];
        (function visit(current) {
            current.getMaterials().forEach(function (material) {
                if ((!shaderMaterialsOnly || material.inherits("KvShaderMaterial"))
                    && (!selectedOnly || material.isSelected()))
                    arrays.addToArray(materials, material);
            });
            if (withChildren)
                current.getNodeChildren().forEach(visit);
        })(node);
        return materials;
    };

    function returning(value) {
        return function () {
            return value;
        };
    }

    // The active viewport looks through the scene's current camera, so scripts work without a window too.
    var activeView = { getCamera: Scene.getCurrentCamera, setCamera: Scene.setCurrentCamera };
    var activeViewport = { get3DViewport: returning(activeView) };
    var viewportMgr = { getActiveViewport: returning(activeViewport) };

    return {
        Color: Color,
        KvArrayHelper: KvArrayHelper,
        KvPresetHelper: KvPresetHelper,
        KvSceneHelper: KvSceneHelper,
        KvSettings: KvSettings,
        KvStringHelper: KvStringHelper,
        MainWindow: { getViewportMgr: returning(viewportMgr) }
    };
})
