package com.vexal.dental.testhost;

import java.lang.ref.WeakReference;
import java.util.Arrays;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;

/** A Java-side service that records its calls and answers as the test has told it to. */
public abstract class Service {
    /** Records a call of the calling method; gives the answer set for that method, or null. */
    protected final String called(Object... arguments) {
        String method = StackWalker.getInstance()
                .walk(frames -> frames.skip(1).findFirst()).orElseThrow().getMethodName();
        String name = getClass().getSimpleName() + "." + method;
        TestHost.lastCaller = Thread.currentThread();
        TestHost.calls.add(Arrays.stream(arguments).map(Service::describe)
                .collect(Collectors.joining(", ", name + "(", ")")));
        if (TestHost.throwing.contains(name)) throw new IllegalStateException(name);
        String answer = TestHost.answers.get(name);
        return answer == null ? null : watched(new String(answer));
    }

    protected static boolean truth(String answer) {
        return Boolean.parseBoolean(answer);
    }

    protected static float number(String answer) {
        return answer == null ? 0 : Float.parseFloat(answer);
    }

    /** Notes an object that crosses the bridge, which must let go of it again. */
    protected static <T> T watched(T object) {
        TestHost.crossed.add(new WeakReference<>(object));
        return object;
    }

    private static String describe(Object argument) {
        if (argument instanceof String text) return new String(watched(text));
        if (argument instanceof Map<?, ?> map) return new TreeMap<>(watched(map)).toString();
        return String.valueOf(argument);
    }
}
